#include "ui/controls/text_controller.h"

#include "intl_extractor/intl.h"

#include <QRegularExpression>

namespace quarn {

void TextController::setText(const QString& text) {
    if (text == m_text)
        return;
    m_text = text;
    notifyListeners();
}

InputFormatter InputFormatters::allow(const QString& pattern, const QString& refusal) {
    return [allowed = QRegularExpression(pattern), refusal](const TextEditing& edited,
                                                            const TextEditing& previous) {
        // Counted, so that what a program put into the field does not block every edit after it.
        const auto foreign = [&allowed](const QString& text) {
            qsizetype taken = 0;
            for (const QRegularExpressionMatch& match : allowed.globalMatch(text))
                taken += match.capturedLength();
            return text.size() - taken;
        };
        if (foreign(edited.text) <= foreign(previous.text))
            return edited;
        TextEditing refused = previous;
        refused.refusal = refusal;
        return refused;
    };
}

InputFormatter InputFormatters::digitsOnly() {
    return allow("[0-9]", intl("Nur Ziffern"));
}

InputFormatter InputFormatters::decimalNumber() {
    return allow("[0-9,.]", intl("Keine gültige Zahl"));
}

InputFormatter InputFormatters::upperCase() {
    return [](const TextEditing& edited, const TextEditing&) {
        // Apart, since a capital can be longer than its small letter: "ß" becomes "SS".
        const QString before = edited.text.left(edited.cursor).toUpper();
        return TextEditing{before + edited.text.mid(edited.cursor).toUpper(), before.size()};
    };
}

} // namespace quarn
