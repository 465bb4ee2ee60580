#pragma once

#include "ui/controls/content.h"
#include "ui/tree/node.h"

#include <QColor>

namespace quarn {

enum class FieldKind {
    outlined,
    /// On a fill and without a line, unless it has an error.
    filled,
    /// Neither line nor fill, for a field inside a bar or a card.
    plain,
};

/// The shape of a field.
struct FieldLook {
    FieldKind kind = FieldKind::outlined;
    QColor fill;
    Radii radii = 12;
    /// 40 high in place of 56.
    bool dense = false;
    /// Around the text.
    std::optional<Insets> padding;
};

/// What surrounds the value of a field: line or fill, the floating label, icons, and the notes
/// beneath. For building new kinds of field; `TextField` and `Dropdown` bring their own.
struct FieldFrame {
    QString label;
    QString helper;
    /// Shown in place of the helper, and turns the frame red.
    QString error;
    QString counter;
    Content prefix;
    Content suffix;
    FieldLook look;
    /// The label rests in the place of the value while the field is empty and not focused.
    bool empty = true;
    bool focused = false;
    bool hovered = false;
    bool enabled = true;
    /// Wraps the box, but not the notes, in whatever takes the input.
    std::function<Element(Element box)> wrap;
    Element child;

    Element build(Context& context) const;
};

} // namespace quarn
