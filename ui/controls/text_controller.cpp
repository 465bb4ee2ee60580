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
    return [allowed = QRegularExpression(pattern)](const QString& edited, const QString&) {
        QString kept;
        for (const QRegularExpressionMatch& match : allowed.globalMatch(edited))
            kept += match.capturedView();
        return kept;
    };
}

InputFormatter InputFormatters::digitsOnly() {
    return allow("[0-9]");
}

InputFormatter InputFormatters::upperCase() {
    return [](const QString& edited, const QString&) { return edited.toUpper(); };
}

} // namespace quarn
