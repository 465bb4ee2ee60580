#pragma once

#include "ui/controls/field_frame.h"
#include "ui/controls/text_controller.h"
#include "ui/input/focus.h"
#include "ui/theme/text_style.h"
#include "ui/tree/component.h"

namespace quarn {

/// A field to type in. It fills the width, and takes part in a surrounding `Form`.
///
///     TextField{.controller = &m_code, .label = intl("Ticketcode"),
///               .onSubmitted = [this](const QString&) { signIn(); }}
struct TextField {
    /// Without a controller the field keeps its text itself, starting from `initialText`.
    TextController* controller = nullptr;
    QString initialText;
    QString label;
    QString hint;
    /// For screen readers; by default the label, else the hint.
    QString name;
    QString helper;
    /// An error to show whatever the validator says.
    QString error;
    Content prefix;
    Content suffix;
    FieldLook look;
    TextStyle style;
    Qt::Alignment align = Qt::AlignLeft;

    /// Shows "•" for each character; with `revealable`, an eye button at the end undoes that.
    bool obscure = false;
    bool revealable = false;
    /// With more than one line the field grows from the one to the other; 0 is no limit.
    int minLines = 1;
    int maxLines = 1;
    /// The most characters, with a counter beneath; 0 is no limit.
    int maxLength = 0;
    bool showsCounter = true;
    bool enabled = true;
    bool readOnly = false;
    bool autofocus = false;
    bool selectsAllOnFocus = false;
    FocusHandle* focus = nullptr;
    Qt::InputMethodHints inputHints;
    InputFormatter formatter;

    /// Gives the error text, or an empty one.
    std::function<QString(const QString&)> validator;
    /// Validates from the first edit on, without waiting for the form.
    bool autovalidate = false;

    /// The user has changed the text; not called for the controller's `setText`.
    std::function<void(const QString&)> onChanged;
    /// Typing or pasting has filled the field to `maxLength`, after `onChanged`: for a field that
    /// hands the focus on by itself. Undo and redo never call it, so that they stay in the field
    /// they act on and can be taken back there.
    Callback onFilled;
    /// Enter was pressed. In a field of several lines Shift+Enter then makes the line break.
    std::function<void(const QString&)> onSubmitted;
    /// With `readOnly`, makes the field a button that shows a value, as for a date.
    Callback onTap;
    std::function<void(bool)> onFocusChange;
    /// Gets each key before the field does; returns whether it has used the key.
    std::function<bool(const QKeyEvent&)> onKey;

    StatePtr createState() const;
};

} // namespace quarn
