/*
 * Draws a slider by hand and turns drags, keys and values set through accessibility into calls of
 * the owner's handlers. These inputs meet in `report`, which works in shares of the range from 0
 * to 1, snaps them to the divisions and calls `onChanged` only for a new value; `reportEnd` then
 * closes the interaction. The thumb is drawn from the owner's value, so it moves only once the
 * owner rebuilds with what was reported. Hover, drag and keyboard use share one animation, which
 * sizes the halo and the label.
 */
#include "ui/controls/slider.h"

#include "ui/animation/animation.h"
#include "ui/basic/box.h"
#include "ui/basic/effects.h"
#include "ui/input/focus.h"
#include "ui/input/gestures.h"
#include "ui/theme/theme.h"

#include <QKeyEvent>
#include <QPainter>

#include <cmath>

namespace quarn {
namespace {

constexpr double haloRadius = 20;
constexpr int stepsWhenContinuous = 20;

class SliderState : public State<Slider> {
    Element build() override {
        const Slider& slider = props();
        const bool enabled = bool(slider.onChanged);
        // The label's bubble begins 44 above the middle of the thumb, which lies 20 below the top
        // edge, so it stands out by 24; the overflow has to cover that.
        const Element track =
            CustomPaint{.size = {kInfinite, 2 * haloRadius},
                        .painter = [this](QPainter& painter, QSizeF size) { paint(painter, size); },
                        .overflow = 40};
        const Accessibility described{
            .role = Role::slider,
            .name = slider.name,
            .value = slider.label.isEmpty() ? QString::number(slider.value) : slider.label,
            .enabled = enabled,
            .range =
                AccessibleRange{.value = std::max(slider.min, std::min(slider.value, slider.max)),
                                .min = slider.min,
                                .max = slider.max,
                                .step = (slider.max - slider.min) * keyStep()}};
        // A disabled slider gets neither focus nor gestures nor `onValueSet`, which is why
        // `report` can call `onChanged` without testing it.
        if (!enabled)
            return Semantics{described, track};

        return Semantics{
            .accessibility = described,
            .child = Focus{
                .focusable = true,
                .focus = &m_focus,
                .onFocusChange =
                    [this](bool focused) { engage(m_keyboard, focused && !m_dragging); },
                .onKey = [this](const QKeyEvent& event) { return moveByKey(event); },
                .child =
                    Gestures{.dragsAtOnce = true,
                             .onDragStart = [this](const PointerEvent& event) { startDrag(event); },
                             .onDragUpdate = [this](const PointerEvent& event) { dragTo(event); },
                             .onDragEnd = [this](const PointerEvent&) { endDrag(); },
                             .onHover = [this](bool hovered) { engage(m_hovered, hovered); },
                             .cursor = Qt::PointingHandCursor,
                             .child = track}},
            .onValueSet = [this](double value) {
                report(shareOf(value));
                reportEnd();
            }};
    }

    /// As a share of the range.
    double keyStep() const {
        // Without divisions a key moves by 1/20, which is 0.5 on a range from 0 to 10.
        return 1.0 / (props().divisions > 0 ? props().divisions : stepsWhenContinuous);
    }

    // The owner has the last word: if it rebuilds with another value than the reported one, later
    // reports are compared with the owner's.
    void changed(const Slider&) override { m_reported = props().value; }
    void init() override { m_reported = props().value; }

    double shareOf(double value) const {
        const double range = props().max - props().min;
        // An empty or reversed range gives 0, which avoids dividing by zero.
        return range > 0 ? std::clamp((value - props().min) / range, 0.0, 1.0) : 0;
    }

    // `reason` is one of the three flags at the end of the class. The emphasis goes back only when
    // all of them are off.
    void engage(bool& reason, bool on) {
        reason = on;
        m_emphasis.animateTo(m_hovered || m_dragging || m_keyboard ? 1 : 0);
    }

    void report(double share) {
        // A copy, so that the handler and the limits stay alive even if the owner replaces the
        // properties from within the call.
        const Slider slider = props();
        share = std::clamp(share, 0.0, 1.0);
        const double range = slider.max - slider.min;
        // With 4 divisions from 0 to 10, a share of 0.3 becomes round(1.2) = 1 step and so 2.5.
        const double value =
            slider.min + (slider.divisions > 0
                              ? range * std::round(share * slider.divisions) / slider.divisions
                              : range * share);
        // Noted before the call, so that a drag within the same step stays silent.
        if (value != std::exchange(m_reported, value))
            slider.onChanged(value);
    }

    void reportEnd() {
        if (const auto onChangeEnd = props().onChangeEnd)
            onChangeEnd(m_reported);
    }

    void startDrag(const PointerEvent& event) {
        // Before the focus is requested, since `onFocusChange` counts focus as keyboard use unless
        // a drag is under way.
        engage(m_dragging, true);
        m_focus.requestFocus();
        dragTo(event);
    }

    void dragTo(const PointerEvent& event) {
        // The same length that `paint` gives the track: at a width of 240 it is 200, and x = 120
        // gives a share of 0.5. The lower bound avoids dividing by zero in a very narrow slider;
        // `report` clamps positions beyond the ends.
        const double length = std::max(1.0, node().size().width() - 2 * haloRadius);
        report((event.position.x() - haloRadius) / length);
    }

    void endDrag() {
        engage(m_dragging, false);
        reportEnd();
    }

    bool moveByKey(const QKeyEvent& event) {
        // Steps start from the last reported value, so that quick presses add up before the owner
        // has rebuilt. With 4 divisions, a value at 0.3 goes to 0.55, which `report` snaps to 0.5.
        const double step = keyStep();
        if (isKey(event, Qt::Key_Left) || isKey(event, Qt::Key_Down))
            report(shareOf(m_reported) - step);
        else if (isKey(event, Qt::Key_Right) || isKey(event, Qt::Key_Up))
            report(shareOf(m_reported) + step);
        else if (isKey(event, Qt::Key_Home))
            report(0);
        else if (isKey(event, Qt::Key_End))
            report(1);
        else
            return false;
        // Focus that came with a drag has left this off; the first key turns it on. At the end of
        // the range `onChanged` stays silent, but `onChangeEnd` is still called.
        engage(m_keyboard, true);
        reportEnd();
        return true;
    }

    void paint(QPainter& painter, QSizeF size) const {
        // Blended with the surface first, since a translucent colour would let the line show
        // through the thumb.
        const QColor active = props().onChanged
                                  ? colorOr(props().color, colors().primary)
                                  : alphaBlend(theme().disabledColor(), colors().surface);
        const QPointF start(haloRadius, size.height() / 2);
        const QPointF end(size.width() - haloRadius, start.y());
        const double share = shareOf(props().value);
        const QPointF thumb = mix(start, end, share);

        painter.setPen(QPen(withOpacity(active, 0.22), 4, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(start, end);
        painter.setPen(QPen(active, 6, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(start, thumb);

        painter.setPen(Qt::NoPen);
        const int divisions = props().divisions;
        // Ticks need 8 pixels each: a track of 200 shows 25 divisions, but not 26.
        const bool ticksFit = divisions > 0 && (end.x() - start.x()) / divisions >= 8;
        for (int tick = 0; ticksFit && tick <= divisions; ++tick) {
            const double at = double(tick) / divisions;
            painter.setBrush(at <= share ? colors().onPrimary : active);
            painter.drawEllipse(mix(start, end, at), 1, 1);
        }

        const double emphasis = m_emphasis.value();
        painter.setBrush(withOpacity(active, m_dragging || m_keyboard ? 0.2 : 0.1));
        painter.drawEllipse(thumb, haloRadius * emphasis, haloRadius * emphasis);
        painter.setBrush(active);
        painter.drawEllipse(thumb, 10, 10);
        // Last, because `paintLabel` moves and scales the painter without restoring it.
        if (emphasis > 0 && !props().label.isEmpty())
            paintLabel(painter, thumb, emphasis);
    }

    void paintLabel(QPainter& painter, QPointF thumb, double scale) const {
        const QFont font = TextStyle::labelMedium.resolve(theme()).font;
        const double width =
            std::max(28.0, QFontMetricsF(font).horizontalAdvance(props().label) + 16);
        const QRectF bubble(-width / 2, -44, width, 26);
        painter.translate(thumb);
        painter.scale(scale, scale);
        painter.setBrush(colors().inverseSurface);
        painter.drawRoundedRect(bubble, 13, 13);
        painter.setFont(font);
        painter.setPen(colors().onInverseSurface);
        painter.drawText(bubble, Qt::AlignCenter, props().label);
    }

    FocusHandle m_focus;
    Animation m_emphasis{*this, 120ms, Curves::easeOut};
    /// The value that the owner has last heard of; it may not have rebuilt with it yet.
    double m_reported = 0;
    bool m_hovered = false;
    bool m_dragging = false;
    bool m_keyboard = false;
};

} // namespace

StatePtr Slider::createState() const {
    return std::make_unique<SliderState>();
}

} // namespace quarn
