#pragma once

#include "ui/basic/box.h"
#include "ui/controls/content.h"
#include "ui/input/focus.h"
#include "ui/theme/text_style.h"

namespace quarn {

enum class ButtonKind { filled, tonal, outlined, text, elevated };

/// A button with a label; use it by the five names below. It is as wide as its label unless its
/// parent stretches it, and disabled without an action.
///
///     FilledButton{.label = intl("Speichern"), .icon = Icons::save, .onTap = [this] { save(); }}
template <ButtonKind kind>
struct Button {
    Content label;
    Content icon;
    Callback onTap;
    Callback onLongPress;
    bool enabled = true;
    /// The fill, and the colour of label and icon; by default the theme's for this kind.
    QColor color;
    QColor foreground;
    QColor disabledColor;
    Border border;
    TextStyle style;
    /// The least height.
    double height = 40;
    Radii radii = kPill;
    std::optional<Insets> padding;
    QString tooltip;
    bool autofocus = false;
    FocusHandle* focus = nullptr;
    /// It binds, deletes, ends or sends something: see `Pressable::commits`.
    bool commits = false;

    Element build(Context& context) const;
};

using FilledButton = Button<ButtonKind::filled>;
using TonalButton = Button<ButtonKind::tonal>;
using OutlinedButton = Button<ButtonKind::outlined>;
using TextButton = Button<ButtonKind::text>;
using ElevatedButton = Button<ButtonKind::elevated>;

/// A round button that shows only an icon. Its tooltip is also its accessible name.
struct IconButton {
    Content icon;
    QString tooltip;
    Callback onTap;
    Callback onLongPress;
    bool enabled = true;
    ButtonKind kind = ButtonKind::text;
    /// The colour of the icon; a plain button takes by default that of the icons around it.
    QColor color;
    QColor background;
    double iconSize = 24;
    double padding = 8;
    /// Makes it a toggle, which has the primary colour while it is on.
    std::optional<bool> selected;
    bool focusable = true;
    /// It binds, deletes, ends or sends something: see `Pressable::commits`.
    bool commits = false;

    Element build(Context& context) const;
};

/// The raised button for the main action of a page; with a label it is the extended form.
struct FloatingButton {
    Content icon;
    Content label;
    QString tooltip;
    Callback onTap;
    Callback onLongPress;
    bool enabled = true;
    QColor color;
    QColor foreground;
    /// 40 high in place of 56.
    bool compact = false;

    Element build(Context& context) const;
};

} // namespace quarn
