/*
 * Draws filled line series over a run of days, with a value axis at the left and dates below.
 * AreaChart::build animates a progress from 0 to 1 and makes a new painter for each value of it.
 * The painter's constructor derives one scale from the data of all series, and painting maps days
 * and values to pixels through it. The axes are painted before the clip is narrowed, so they stand
 * complete while the series are uncovered from the left.
 */
#include "ui/charts/area_chart.h"

#include "ui/basic/painting.h"
#include "ui/kit.h"

#include <QtMath>

namespace quarn {
namespace {

constexpr double kHeight = 240;
// Left, top, right, bottom. The 26 below is just the gap of 6 and the label height of 20 in
// paintDateAxis.
constexpr QMarginsF kRoomForLabels(52, 10, 16, 26);
constexpr double kDateLabelWidth = 84;

// 2500000 becomes "2,5 Mio." and 1500 becomes "1.500".
QString compact(double value) {
    const QLocale german(QLocale::German);
    return value >= 1e6 ? german.toString(value / 1e6) + " Mio." : german.toString(value);
}

class AreaChartPainter {
public:
    AreaChartPainter(const AreaChart& chart, const Theme& theme, double progress)
        : m_chart(chart),
          m_labels(TextStyle::bodySmall.withColor(theme.colors.onSurfaceVariant).resolve(theme)),
          m_lines(theme.colors.outlineVariant),
          m_progress(progress) {
        double maximum = 0;
        for (const AreaSeries& series : chart.series) {
            // Keeps the length of the last series, which holds for the others only because all are
            // equally long.
            m_days = series.values.size();
            for (const double value : series.values)
                maximum = std::max(maximum, value);
        }
        // For counts with a maximum of 2, axisStep gives 0.5; a smallestStep of 1 raises that to
        // 1, so no line stands at half a thing.
        m_step = std::max(axisStep(maximum), chart.smallestStep);
        // At least one step, or yOf would divide by zero when all values are 0.
        m_steps = std::max(1, qCeil(maximum / m_step));
    }

    void operator()(QPainter& painter, QSizeF size) const {
        const QRectF plot = QRectF({}, size) - kRoomForLabels;
        painter.setFont(m_labels.font);
        paintValueAxis(painter, plot);
        paintDateAxis(painter, plot);
        // The 2 extra pixels leave room for the end of the thick line at full progress.
        painter.setClipRect(
            QRectF(0, 0, plot.left() + (plot.width() + 2) * m_progress, plot.bottom()),
            Qt::IntersectClip);
        for (const AreaSeries& series : m_chart.series)
            paintSeries(painter, plot, series);
    }

private:
    double xOf(const QRectF& plot, qsizetype day) const {
        // A single day stands in the middle, which also avoids dividing by zero.
        return plot.left() + plot.width() * (m_days > 1 ? double(day) / double(m_days - 1) : 0.5);
    }
    double yOf(const QRectF& plot, double value) const {
        // The top of the plot is the highest axis line, not the maximum; as m_steps is rounded up,
        // no value rises above it.
        return plot.bottom() - plot.height() * value / (m_step * m_steps);
    }

    void paintValueAxis(QPainter& painter, const QRectF& plot) const {
        for (int line = 0; line <= m_steps; ++line) {
            // The half puts a line one pixel wide in the middle of a pixel row, so that it is not
            // smeared over two.
            const double y = std::floor(yOf(plot, line * m_step)) + 0.5;
            painter.setPen(m_lines);
            painter.drawLine(QLineF(plot.left(), y, plot.right(), y));
            painter.setPen(m_labels.color);
            painter.drawText(QRectF(0, y - 10, plot.left() - 8, 20),
                             Qt::AlignRight | Qt::AlignVCenter | Qt::TextDontClip,
                             compact(line * m_step) + m_chart.unit);
        }
    }

    // Relies on the text colour that paintValueAxis left in the pen, so it has to run after it.
    void paintDateAxis(QPainter& painter, const QRectF& plot) const {
        const qsizetype labels = std::max(1, int(plot.width() / kDateLabelWidth));
        // The stride is rounded up so that labels never overlap: 30 days in 600 pixels have room
        // for 7 labels, which gives a stride of 5 and 6 labels.
        for (qsizetype day = 0; day < m_days; day += (m_days + labels - 1) / labels) {
            const QRectF place(xOf(plot, day) - kDateLabelWidth / 2, plot.bottom() + 6,
                               kDateLabelWidth, 20);
            painter.drawText(
                place, Qt::AlignHCenter,
                QLocale(QLocale::German).toString(m_chart.firstDay.addDays(day), u"d. MMM"));
        }
    }

    void paintSeries(QPainter& painter, const QRectF& plot, const AreaSeries& series) const {
        QPolygonF line;
        for (qsizetype day = 0; day < series.values.size(); ++day)
            line.append({xOf(plot, day), yOf(plot, series.values[day])});
        // One point makes no line or area, so its value is drawn as a level across the whole plot.
        if (line.size() == 1)
            line = {{plot.left(), line[0].y()}, {plot.right(), line[0].y()}};

        // Spans the plot rather than the series, so the same height has the same opacity in each
        // fading series.
        QLinearGradient fill = linearGradient(plot.topLeft(), plot.bottomLeft());
        fill.setColorAt(0, withOpacity(series.color, series.fades ? 0.3 : 1));
        fill.setColorAt(1, withOpacity(series.color, series.fades ? 0.1 : 1));
        painter.setPen(Qt::NoPen);
        painter.setBrush(fill);
        // Only this copy is closed along the axis; the outline drawn afterwards stays open at the
        // sides and the bottom.
        painter.drawPolygon(QPolygonF(line) << plot.bottomRight() << plot.bottomLeft());
        painter.setPen(QPen(series.color, 2));
        painter.drawPolyline(line);
    }

    AreaChart m_chart;
    ResolvedTextStyle m_labels;
    QColor m_lines;
    double m_progress;
    qsizetype m_days = 0;
    double m_step = 1;
    int m_steps = 1;
};

} // namespace

double axisStep(double maximum) {
    // Zero, negative, infinite and NaN maxima all take 1, as the logarithm below needs a positive,
    // finite number.
    const double least = maximum > 0 && std::isfinite(maximum) ? maximum / 5 : 1;
    const double magnitude = std::pow(10, std::floor(std::log10(least)));
    // A maximum of 730 gives a least step of 146 and a magnitude of 100; 1 is too small a factor,
    // 2 fits, so the lines are 200 apart.
    for (const double factor : {1, 2, 5}) {
        if (factor * magnitude >= least)
            return factor * magnitude;
    }
    // Reached when even 5 is too small: for 340 the least step is 68 and the magnitude 10, so the
    // step is 100.
    return 10 * magnitude;
}

Element AreaChart::build(Context& context) const {
    // Captures copies, since the builder is called again for later progress values, after build
    // has returned.
    const auto frame = [chart = *this, theme = context.theme()](double progress) -> Element {
        return CustomPaint{.size = {kInfinite, kHeight},
                           .painter = AreaChartPainter(chart, theme, progress)};
    };
    return Semantics{{.role = Role::image, .name = name},
                     AnimatedValue{.value = 1, .from = 0, .duration = 1000ms, .builder = frame}};
}

} // namespace quarn
