#pragma once

#include "tests/support/driver/driver.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTextEdit>

namespace quarn::test {

/// Edits the field that has the focus as a person would. Text is typed; a word in angle brackets
/// is a key: <home>, <end>, <left>, <right>, <backspace>, <delete>, <shift-right> (which widens the
/// selection), <select-all>, <undo>, <redo>, or <paste:TEXT>, which pastes TEXT through the
/// clipboard.
inline Driver& editFocused(Driver& driver, const QString& script) {
    static const QRegularExpression key(R"(<([a-z-]+)(?::([^>]*))?>)");
    const std::map<QString, QKeyCombination> keys = {
        {"home", Qt::Key_Home},
        {"end", Qt::Key_End},
        {"left", Qt::Key_Left},
        {"right", Qt::Key_Right},
        {"backspace", Qt::Key_Backspace},
        {"delete", Qt::Key_Delete},
        {"shift-right", Qt::SHIFT | Qt::Key_Right},
        {"select-all", Qt::CTRL | Qt::Key_A},
        {"undo", Qt::CTRL | Qt::Key_Z},
        {"redo", Qt::CTRL | Qt::SHIFT | Qt::Key_Z},
    };
    qsizetype done = 0;
    for (const QRegularExpressionMatch& match : key.globalMatch(script)) {
        if (match.capturedStart() > done)
            driver.type(script.mid(done, match.capturedStart() - done));
        done = match.capturedEnd();
        if (match.captured(1) == "paste") {
            QApplication::clipboard()->setText(match.captured(2));
            driver.press(Qt::CTRL | Qt::Key_V);
        } else {
            driver.press(keys.at(match.captured(1)));
        }
    }
    if (done < script.size())
        driver.type(script.mid(done));
    return driver;
}

/// The text of the focused field, with "|" where its cursor stands.
inline QString focusedTextWithCursor() {
    QWidget* focused = QApplication::focusWidget();
    if (const auto* line = qobject_cast<QLineEdit*>(focused))
        return QString(line->text()).insert(line->cursorPosition(), '|');
    if (const auto* lines = qobject_cast<QTextEdit*>(focused))
        return lines->toPlainText().insert(lines->textCursor().position(), '|');
    return "no field has the focus";
}

} // namespace quarn::test
