/*
 * Draws progress as a ring or a bar, either at a given share or as an endless animation. Both
 * build methods fill in missing colours and hand a drawing function to indicator(). That function
 * chooses between a fixed span from 0 to the share and a looping one from spinningSpan or
 * sweepingSpan, and adds the accessible text. The paint functions then turn the span into an arc
 * or a filled strip.
 */
#include "ui/controls/progress.h"

#include "intl_extractor/intl.h"
#include "ui/animation/animated.h"
#include "ui/basic/box.h"
#include "ui/basic/effects.h"
#include "ui/theme/theme.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace quarn {
namespace {

/// The coloured part of a ring or bar, as shares of its whole length.
struct Span {
    // Whole turns may add up here: a spinning ring goes past 1, and only the fraction sets where
    // its arc starts.
    double from;
    double to;
};

/// The head runs ahead and the tail catches up, four times a loop, while the whole ring turns.
Span spinningSpan(double loop) {
    // In each quarter of the loop the head gains 0.75 in the first half and the tail in the
    // second, so the arc grows from 0.02 to 0.77 and shrinks back. The loop runs from 0 to 6 whole
    // turns (3 steady, 4 times 0.75 from the rounds), which is why it repeats without a jump.
    double round = 0;
    const double phase = std::modf(loop * 4, &round);
    const double turn = 3 * loop + 0.75 * round;
    return {turn + 0.75 * Curves::fastOutSlowIn(interval(phase, 0.5, 1)),
            turn + 0.75 * Curves::fastOutSlowIn(interval(phase, 0, 0.5)) + 0.02};
}

Span sweepingSpan(double loop) {
    // The head is done at 0.75 of the loop and the tail sets off at 0.25, so the strip is empty at
    // both ends of the loop, where it jumps back to the left.
    return {Curves::easeInOut(interval(loop, 0.25, 1)), Curves::easeInOut(interval(loop, 0, 0.75))};
}

Element indicator(std::optional<double> value, Milliseconds period, Span (*spanAt)(double),
                  const std::function<Element(Span)>& draw) {
    if (!value) {
        return Semantics{
            {.role = Role::progress, .name = intl("Lädt")},
            Looping{.period = period, .builder = [=](double loop) { return draw(spanAt(loop)); }}};
    }
    // A share of nothing, 0 / 0, counts as empty.
    const double share = std::isnan(*value) ? 0 : std::clamp(*value, 0.0, 1.0);
    // A value of 1.7 is drawn as full and read out as 100 %.
    return Semantics{{.role = Role::progress,
                      .name = intl("Fortschritt"),
                      .value = QString::number(qRound(share * 100)) + " %"},
                     draw({0, share})};
}

void paintRing(QPainter& painter, QSizeF size, const CircularProgress& ring, Span span) {
    // The pen lies half outside the circle, so its width comes off: a size of 36 with a stroke of
    // 4 gives a diameter of 32.
    const double diameter = std::min({ring.size, size.width(), size.height()}) - ring.strokeWidth;
    const QSizeF extent(diameter, diameter);
    const QRectF circle(Alignment::center.position(extent, size), extent);
    if (ring.trackColor.isValid()) {
        painter.setPen(QPen(ring.trackColor, ring.strokeWidth));
        painter.drawEllipse(circle);
    }
    constexpr double fullTurn = 360 * 16;
    painter.setPen(QPen(ring.color, ring.strokeWidth, Qt::SolidLine, Qt::RoundCap));
    // Qt counts arcs in sixteenths of a degree, anticlockwise from three o'clock. A start of 0.25
    // turns is therefore the top, and the negative length runs clockwise: a share of 0.25 starts
    // at 1440 and spans -1440. An empty span leaves out the round caps too.
    if (span.to > span.from) {
        painter.drawArc(circle, qRound((0.25 - std::fmod(span.from, 1)) * fullTurn),
                        qRound((span.from - span.to) * fullTurn));
    }
}

void paintBar(QPainter& painter, QSizeF size, const LinearProgress& bar, Span span) {
    painter.fillPath(roundedPath(QRectF({}, size), bar.radii), bar.trackColor);
    const QRectF filled(span.from * size.width(), 0, (span.to - span.from) * size.width(),
                        size.height());
    if (!filled.isEmpty())
        painter.fillPath(roundedPath(filled, bar.radii), bar.color);
}

} // namespace

Element CircularProgress::build(Context& context) const {
    // The drawing functions capture this copy, with its colour resolved, and not the element
    // itself. The track colour stays as given, so without one no track is drawn.
    CircularProgress ring = *this;
    ring.color = colorOr(color, context.colors().primary);
    return indicator(value, 5400ms, spinningSpan, [ring](Span span) -> Element {
        return CustomPaint{{ring.size, ring.size}, [=](QPainter& painter, QSizeF room) {
                               paintRing(painter, room, ring, span);
                           }};
    });
}

Element LinearProgress::build(Context& context) const {
    LinearProgress bar = *this;
    bar.color = colorOr(color, context.colors().primary);
    bar.trackColor = colorOr(trackColor, context.colors().secondaryContainer);
    return indicator(value, 1600ms, sweepingSpan, [bar](Span span) -> Element {
        return CustomPaint{{kInfinite, bar.height}, [=](QPainter& painter, QSizeF room) {
                               paintBar(painter, room, bar, span);
                           }};
    });
}

} // namespace quarn
