/*
 * Lays a number or a tick over a `RadialGauge` that shows the compartments. The shares are turned
 * into running sums, because the ring's arcs all begin at the same point and cover one another.
 */
#include "app/widgets/home/exam_model_radial_gauge.h"

#include "app/widgets/home/radial_gauge.h"
#include "ui/kit.h"

namespace quarn {
namespace {

const QColor kRedOnLight(0xFF, 0x3B, 0x30);
const QColor kRedOnDark(0xFF, 0x45, 0x3A);
const QColor kGreen(0x4C, 0xAF, 0x50);

Element centerLabel(const ExamModelRadialGauge& gauge) {
    // The number below is cut, not rounded: 99.9 shows 99, and the tick appears only from 100.
    if (gauge.percentage >= 100)
        return Icon{Icons::check, kGreen, 28 * gauge.scale, "100%"};
    return Text{
        .text = QString::number(int(gauge.percentage)),
        .style = {.size = 22 * gauge.scale, .height = 1.15},
        .maxLines = 1,
        .spans = {{gauge.showsPercentSign ? "%" : "", TextStyle::bodyLarge}},
    };
}

} // namespace

Element ExamModelRadialGauge::build(Context& context) const {
    // Shares of 50, 30 and 20 become the sums 50 and 80. The last share is left out, as the track
    // colour stays visible for the remaining 20.
    QList<double> runningSums = percentages.mid(0, percentages.size() - 1);
    std::partial_sum(runningSums.begin(), runningSums.end(), runningSums.begin());
    return Stack{
        {.alignment = Alignment::topCenter},
        RadialGauge{.values = runningSums,
                    .colors = colors,
                    .trackColor = context.theme().isDark() ? kRedOnDark : kRedOnLight,
                    .strokeFraction = strokeFraction,
                    .scale = scale},
        Padding{{0, 14 * scale * 1.2, 0, 0},
                Constrained{.maxWidth = 50 * scale, .child = Fitted{.child = centerLabel(*this)}}},
    };
}

} // namespace quarn
