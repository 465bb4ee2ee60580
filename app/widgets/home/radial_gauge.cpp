/*
 * Draws a ring of overlapping arcs and animates their growth. The state runs a progress from 0 to
 * 1 and gives each moment to an `ArcGaugePainter`, which shortens the value arcs by it; the track
 * is always drawn in full.
 */
#include "app/widgets/home/radial_gauge.h"

#include "ui/kit.h"

namespace quarn {
namespace {

/// Paints one moment of a gauge.
struct ArcGaugePainter {
    RadialGauge gauge;
    double progress = 1;

    void operator()(QPainter& painter, QSizeF size) const {
        const double stroke = gauge.strokeFraction * size.width() / 2;
        // Half the stroke is taken off each side, since the pen is centred on the arc. A side of
        // 160 with a fraction of 0.3 gives a stroke of 24 and an inset of 12.
        const QRectF ring = QRectF({}, size) - QMarginsF(1, 1, 1, 1) * stroke / 2;
        const auto arc = [&](double share, const QColor& color) {
            // Qt counts sixteenths of a degree, against the clock.
            constexpr int lowerLeft = 230 * 16;
            // Negative, so clockwise: from the lower left over the top to the lower right, leaving
            // 80 degrees open at the bottom. A share of 0.5 covers 140 degrees.
            constexpr int fullSweep = -280 * 16;
            painter.setPen(QPen(color, stroke, Qt::SolidLine, Qt::RoundCap));
            painter.drawArc(ring, lowerLeft, qRound(share * fullSweep));
        };

        arc(1, gauge.trackColor);
        // Backwards, so that the longest arc is painted first and does not hide the shorter ones.
        for (qsizetype i = gauge.values.size() - 1; i >= 0; --i) {
            const double value = gauge.values[i] < 100 ? gauge.values[i] : 100;
            if (value * progress > 0)
                arc(value / 100 * progress, gauge.colors.value(i));
        }
    }
};

class RadialGaugeState : public State<RadialGauge> {
    void changed(const RadialGauge& previous) override {
        // Other changes, such as a new scale, do not replay the growth. The animation's start and
        // end are the same in each build, so it takes a new key to start it over.
        if (previous.values != props().values || previous.colors != props().colors)
            ++m_run;
    }

    Element build() override {
        const double side = 64 * props().scale;
        const auto ring = [gauge = props(), side](double progress) -> Element {
            return CustomPaint{.size = {side, side}, .painter = ArcGaugePainter{gauge, progress}};
        };
        return keyed(m_run, AnimatedValue{.value = 1,
                                          .from = 0,
                                          .duration = props().duration,
                                          .curve = Curves::easeInOut,
                                          .builder = ring});
    }

    qint64 m_run = 0;
};

} // namespace

StatePtr RadialGauge::createState() const {
    return std::make_unique<RadialGaugeState>();
}

} // namespace quarn
