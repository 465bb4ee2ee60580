#include "ui/controls/text_controller.h"

#include <QRegularExpression>

namespace quarn {

void TextController::setText(const QString& text) {
    if (text == m_text)
        return;
    m_text = text;
    notifyListeners();
}

InputFormatter InputFormatters::allow(const QString& pattern) {
    return [allowed = QRegularExpression(pattern)](const TextEditing& edited, const TextEditing&) {
        TextEditing kept;
        for (const QRegularExpressionMatch& match : allowed.globalMatch(edited.text)) {
            kept.text += match.capturedView();
            // Of a match that the cursor cuts, the part before it.
            const qsizetype before =
                std::min(match.capturedEnd(), edited.cursor) - match.capturedStart();
            kept.cursor += std::clamp<qsizetype>(before, 0, match.capturedLength());
        }
        return kept;
    };
}

InputFormatter InputFormatters::digitsOnly() {
    return allow("[0-9]");
}

InputFormatter InputFormatters::decimalNumber() {
    return allow("[0-9,.]");
}

InputFormatter InputFormatters::upperCase() {
    return [](const TextEditing& edited, const TextEditing&) {
        // Apart, since a capital can be longer than its small letter: "ß" becomes "SS".
        const QString before = edited.text.left(edited.cursor).toUpper();
        return TextEditing{before + edited.text.mid(edited.cursor).toUpper(), before.size()};
    };
}

} // namespace quarn
