/*
 * Paints a clock face and turns a pointer position on it into an hour or a minute. `placeOf` and
 * `valueAt` are inverse to each other and share the ring radii, so a change to the geometry has to
 * suit both. The dial keeps no value of its own: a drag reports through `onChanged`, and the hand
 * moves when the owner passes the value back.
 */
#include "ui/controls/clock_dial.h"

#include "ui/basic/box.h"
#include "ui/input/gestures.h"
#include "ui/theme/theme.h"

#include <QPainter>
#include <QPainterPath>

namespace quarn {
namespace {

using Unit = ClockDial::Unit;

constexpr QPointF center{ClockDial::diameter / 2, ClockDial::diameter / 2};
constexpr double outerRing = 104;
constexpr double innerRing = 66;
constexpr double knobRadius = 20;

int stepsPerTurn(Unit unit) {
    return unit == Unit::hour ? 12 : 60;
}

// Polar angles run counterclockwise from three o'clock, hence the subtraction from 90. Hour 15
// gets -360 degrees on the inner ring, which is the place of three o'clock.
QPointF placeOf(Unit unit, int value) {
    const double ring = value >= stepsPerTurn(unit) ? innerRing : outerRing;
    return center + QLineF::fromPolar(ring, 90 - 360.0 * value / stepsPerTurn(unit)).p2();
}

int valueAt(Unit unit, QPointF position) {
    const QLineF hand(center, position);
    const int steps = stepsPerTurn(unit);
    // The border lies halfway between the rings, at 85 pixels from the center.
    const bool inner = unit == Unit::hour && hand.length() < (innerRing + outerRing) / 2;
    // 450 is 90 plus a full turn, which keeps the angle positive. Three o'clock has angle 0 and
    // gives 15 steps, so 3; the top gives 12, so 0, or 12 on the inner ring.
    return qRound((450 - hand.angle()) / 360 * steps) % steps + (inner ? steps : 0);
}

void paintNumbers(QPainter& painter, Unit unit, const QColor& color) {
    const bool hours = unit == Unit::hour;
    painter.setPen(color);
    for (int value = 0; value < (hours ? 24 : 60); value += hours ? 1 : 5) {
        const QRectF box(placeOf(unit, value) - QPointF(24, 24), QSizeF(48, 48));
        // Midnight shows as "00" and other hours without padding, while minutes always have two
        // digits.
        painter.drawText(box, Qt::AlignCenter,
                         QString::number(value).rightJustified(hours && value > 0 ? 1 : 2, '0'));
    }
}

void paintDial(QPainter& painter, const Theme& theme, Unit unit, int value) {
    const ColorScheme& colors = theme.colors;
    painter.setPen(Qt::NoPen);
    painter.setBrush(colors.surfaceContainerHighest);
    painter.drawEllipse(center, center.x(), center.y());
    // The dial does not grow with the text scale, so neither may its numbers.
    painter.setFont(TextStyle::bodyLarge.resolve({.font = theme.font}).font);
    paintNumbers(painter, unit, colors.onSurface);

    const QPointF tip = placeOf(unit, value);
    QPainterPath knob;
    knob.addEllipse(tip, knobRadius, knobRadius);
    painter.setPen(QPen(colors.primary, 2));
    painter.setBrush(colors.primary);
    painter.drawLine(center, tip);
    painter.drawEllipse(center, 3, 3);
    painter.drawPath(knob);
    // The numbers are painted again, clipped to the knob, so that a number it covers only partly
    // changes color exactly at its edge.
    painter.setClipPath(knob, Qt::IntersectClip);
    paintNumbers(painter, unit, colors.onPrimary);
}

} // namespace

Element ClockDial::build(Context& context) const {
    // Start and update share this handler, so `onChanged` runs for each of these events, even if
    // the value is the same as before.
    const auto point = [unit = unit, onChanged = onChanged](const PointerEvent& event) {
        onChanged(valueAt(unit, event.position));
    };
    const auto paint = [&context, unit = unit, value = value](QPainter& painter, QSizeF) {
        paintDial(painter, context.theme(), unit, value);
    };
    return Gestures{.dragsAtOnce = true,
                    .onDragStart = point,
                    .onDragUpdate = point,
                    .onDragEnd = [onReleased = onReleased](const PointerEvent&) { onReleased(); },
                    .cursor = Qt::PointingHandCursor,
                    .child = CustomPaint{{diameter, diameter}, paint}};
}

} // namespace quarn
