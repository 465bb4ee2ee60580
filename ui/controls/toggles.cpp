/*
 * Draws switches, checkboxes and radio buttons and makes them pressable. Each control wraps its
 * mark in a `Pressable` and takes the value from its caller; a press only reports the wish to
 * change. The marks can also be used alone: they choose their colours from the theme and animate a
 * number from 0 to 1, which the paint functions turn into shapes.
 */
#include "ui/controls/toggles.h"

#include "ui/animation/animated.h"
#include "ui/basic/box.h"
#include "ui/input/pressable.h"
#include "ui/layout/sizing.h"
#include "ui/theme/theme.h"

#include <QPainter>

namespace quarn {
namespace {

// The paint functions use fixed coordinates within these sizes, so a new size needs new numbers
// there.
constexpr QSizeF switchSize{52, 32};
constexpr QSizeF markSize{24, 24};

struct MarkColors {
    QColor on;
    QColor off;
    /// For what is drawn on top of `on`.
    QColor sign;
    QColor track;
};

MarkColors markColors(const Theme& theme, bool enabled, const QColor& wanted) {
    const ColorScheme& colors = theme.colors;
    // Disabled marks ignore the wanted colour and use one colour for on and off, so only the shape
    // tells the state.
    if (!enabled)
        return {theme.disabledColor(), theme.disabledColor(), colors.surface, Colors::transparent};
    // A caller's own colour may be light or dark, so the sign on it is chosen to be readable; the
    // theme's colour brings its own match.
    return {colorOr(wanted, colors.primary), mix(theme.edgeColor(), colors.onSurfaceVariant, 0.4),
            wanted.isValid() ? readableOn(wanted) : colors.onPrimary,
            colors.surfaceContainerHighest};
}

/// Paints a mark `on` of the way (0 to 1) from off to on.
using MarkPainter = void (*)(QPainter&, const MarkColors&, double on);

void paintSwitch(QPainter& painter, const MarkColors& colors, double on) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(mix(colors.track, colors.on, on));
    painter.drawRoundedRect(QRectF({}, switchSize), 16, 16);
    painter.setBrush(mix(colors.off, colors.sign, on));
    // The knob grows as it travels: halfway it has a radius of 10 and its centre at 26.
    const double radius = mix(8.0, 12.0, on);
    painter.drawEllipse(QPointF(mix(16.0, 36.0, on), 16), radius, radius);
    painter.setBrush(Qt::NoBrush);
    // The outline fades out as the switch turns on. A pen of 2 reaches 1 to each side of its path,
    // so the path is inset by 1 to stay within the switch.
    painter.setPen(QPen(mix(colors.off, Colors::transparent, on), 2));
    painter.drawRoundedRect(QRectF({}, switchSize).adjusted(1, 1, -1, -1), 15, 15);
}

void paintCheckbox(QPainter& painter, const MarkColors& colors, double on) {
    painter.setPen(QPen(mix(colors.off, Colors::transparent, on), 2));
    painter.drawRoundedRect(QRectF(4, 4, 16, 16), 2, 2);
    painter.setPen(Qt::NoPen);
    painter.setBrush(mix(Colors::transparent, colors.on, on));
    // The outline above runs from 4 to 20 and is 2 wide, so its outer edge is at 3 and 21, just
    // where this filled box ends.
    painter.drawRoundedRect(QRectF(3, 3, 18, 18), 3, 3);
    if (on <= 0)
        return;
    const QPointF start(7, 12), corner(10.5, 15.5), end(17, 8.5);
    // The short stroke is there from the start and the long one grows out of the corner: at 0.5 it
    // ends at (13.75, 12).
    const QPointF tick[] = {start, corner, mix(corner, end, on)};
    painter.setPen(
        QPen(withOpacity(colors.sign, on), 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPolyline(tick, 3);
}

void paintRadio(QPainter& painter, const MarkColors& colors, double on) {
    const QColor color = mix(colors.off, colors.on, on);
    const QPointF center(12, 12);
    painter.setPen(QPen(color, 2));
    painter.drawEllipse(center, 9, 9);
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    // The dot grows from nothing to a radius of 5, inside a ring that keeps its size.
    painter.drawEllipse(center, 5 * on, 5 * on);
}

/// Keeps the child at its own size in a parent that stretches its children.
Element unstretched(const Element& child) {
    return Align{.child = child, .widthFactor = 1, .heightFactor = 1};
}

Element mark(QSizeF size, MarkPainter paint, const MarkColors& colors, bool value) {
    // Everything is captured by value, since the builder and the painter run after this function
    // has returned.
    return unstretched(AnimatedValue{
        .value = value ? 1.0 : 0.0, .duration = 150ms, .builder = [=](double on) -> Element {
            return CustomPaint{size,
                               [=](QPainter& painter, QSizeF) { paint(painter, colors, on); }};
        }});
}

Element toggle(const Accessibility& accessibility, const Callback& onTap, const Element& look) {
    return unstretched(
        Pressable{.onTap = onTap, .radii = kPill, .accessibility = accessibility, .child = look});
}

} // namespace

// Without a handler the result is empty too, matching the disabled look the callers derive from
// the same handler. Otherwise it reports the opposite of the value it was built with, so the
// caller has to pass the new value back for the control to change.
Callback toggling(bool value, const std::function<void(bool)>& onChanged) {
    if (!onChanged)
        return {};
    return [value, onChanged] { onChanged(!value); };
}

Element Switch::build(Context&) const {
    return toggle({.role = Role::toggle, .name = name, .checked = value},
                  toggling(value, onChanged), SwitchMark{value, bool(onChanged), color});
}

Element Checkbox::build(Context&) const {
    return toggle({.role = Role::checkBox, .name = name, .checked = value},
                  toggling(value, onChanged),
                  Padding{8, CheckboxMark{value, bool(onChanged), color}});
}

Element Radio::build(Context&) const {
    // Pressing a radio button that is already selected calls `onTap` again; nothing is toggled
    // here.
    return toggle({.role = Role::radioButton, .name = name, .checked = selected}, onTap,
                  Padding{8, RadioMark{selected, bool(onTap), color}});
}

Element SwitchMark::build(Context& context) const {
    return mark(switchSize, paintSwitch, markColors(context.theme(), enabled, color), value);
}

Element CheckboxMark::build(Context& context) const {
    return mark(markSize, paintCheckbox, markColors(context.theme(), enabled, color), value);
}

Element RadioMark::build(Context& context) const {
    return mark(markSize, paintRadio, markColors(context.theme(), enabled, color), selected);
}

} // namespace quarn
