#pragma once

#include "ui/theme/text_style.h"

#include <functional>

class QKeyEvent;
class QWidget;

namespace quarn {

/// The bare Qt editor inside a `TextField`, of one line or several: it brings cursor, selection,
/// undo and input methods, and draws nothing but the text.
class TextEditor {
public:
    struct Settings {
        ResolvedTextStyle style;
        QColor hintColor;
        /// Of cursor and selection.
        QColor accentColor;
        QString name;
        QString description;
        QString hint;
        Qt::Alignment align;
        Qt::InputMethodHints inputHints;
        bool obscure = false;
        bool readOnly = false;
        bool enabled = true;

        bool operator==(const Settings&) const = default;
    };

    struct Selection {
        int anchor = 0;
        int cursor = 0;
    };

    struct Handlers {
        /// The text has changed, other than by `setText`.
        std::function<void()> edited;
        /// Asked before the editor handles a key.
        std::function<bool(const QKeyEvent&)> key;
    };

    /// The editor belongs to whoever takes its `widget`.
    static TextEditor* create(bool multiline, Handlers handlers);
    virtual ~TextEditor() = default;

    virtual QWidget& widget() = 0;
    virtual void configure(const Settings& settings) = 0;
    /// The height of the text at this width.
    virtual double contentHeight(double width) = 0;

    virtual QString text() const = 0;
    virtual void setText(const QString& text) = 0;
    virtual Selection selection() const = 0;
    /// While `edited` is handled: the selection as it was just before that edit, in the text as it
    /// was then. Typing and Backspace leave the same text after the cursor as Delete does, so only
    /// the editor can tell where the cursor stood.
    virtual Selection selectionBeforeEdit() const = 0;
    virtual void select(Selection selection) = 0;
    /// Replaces the selection, as typing would.
    virtual void type(const QString& text) = 0;
};

} // namespace quarn
