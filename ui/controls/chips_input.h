#pragma once

#include "ui/controls/field_frame.h"

#include <QStringList>

namespace quarn {

class FocusHandle;

/// A field whose values are chips, with a place to type before, between or after them. While
/// nothing is typed, the arrow keys, Home, End, Backspace and Delete treat each chip as one
/// character, and a click puts the place to type into the gap nearest to it.
struct ChipsInput {
    QStringList values;
    QString label;
    /// Shown while there are no values.
    QString hint;
    QString error;
    FieldLook look;
    bool enabled = true;
    FocusHandle* focus = nullptr;
    std::function<void(const QStringList&)> onChanged;
    /// What to offer below the field for the typed text, which comes trimmed. Enter takes the
    /// highlighted option or, while none shows, the text itself if it is no value yet.
    std::function<QStringList(const QString& typed)> optionsFor;
    /// The value that an option stands for.
    std::function<QString(const QString& option)> valueOf = std::identity();

    StatePtr createState() const;
};

} // namespace quarn
