/*
 * Works out and paints a row of page dots that scrolls when there are more than five pages. The
 * effect's constructor turns a page count and a fractional position into a window of dots, and its
 * other methods derive scale and centre from that window. The painter draws the window from first
 * to last, and PageDots ties both to an accessible name. Near either end the window stands still
 * and only the enlarged dot moves; in between, the whole row slides.
 */
#include "ui/controls/page_dots.h"

#include "ui/animation/curves.h"
#include "ui/basic/box.h"
#include "ui/basic/effects.h"

#include <QPainter>

namespace quarn {
namespace {

constexpr int visibleDots = 5;
constexpr int middle = visibleDots / 2;
constexpr double diameter = 8;
constexpr double pitch = 18;
constexpr double currentScale = 1.3;
constexpr double edgeScale = 0.66;

struct CustomScrollingDotsPainter {
    CustomScrollingDotsEffect effect;
    std::vector<QColor> colors;

    void operator()(QPainter& painter, QSizeF size) const {
        painter.translate((size.width() - effect.size().width()) / 2, size.height() / 2);
        painter.setPen(Qt::NoPen);
        for (int dot = effect.first(); dot <= effect.last(); ++dot) {
            const double radius = diameter / 2 * effect.scaleOf(dot);
            painter.setBrush(colors[dot]);
            painter.drawEllipse(QPointF(effect.centerOf(dot), 0), radius, radius);
        }
    }
};

} // namespace

CustomScrollingDotsEffect::CustomScrollingDotsEffect(int count, double position) : m_count(count) {
    // The clamp uses max around min because count may be 0, which puts the upper limit at -1;
    // position then becomes 0 and m_last -1, so nothing is drawn.
    position = std::max(0.0, std::min(position, count - 1.0));
    m_current = int(position);
    m_turned = position - m_current;
    // The window holds one dot more than is seen, for the one sliding in. With 10 pages at 4.3,
    // current is 4, turned 0.3, first 2 and last 7.
    m_first = std::max(0, std::min(m_current - middle, count - visibleDots));
    m_last = std::min(m_first + visibleDots, count - 1);
}

bool CustomScrollingDotsEffect::isAtStart() const {
    return m_current < middle;
}

bool CustomScrollingDotsEffect::isAtEnd() const {
    return m_current >= m_count - 1 - middle;
}

// The enlargement passes from the current dot to the next: at turned 0.3 their scales are 1.21 and
// 1.09.
double CustomScrollingDotsEffect::scaleOf(int dot) const {
    if (dot == m_current)
        return mix(currentScale, 1.0, m_turned);
    if (dot == m_current + 1)
        return mix(1.0, currentScale, m_turned);
    return m_count <= visibleDots ? 1 : edgeScaleOf(dot);
}

// The cases meet without a jump: at page 2 of a long row, turned is 0, and the scrolling formulas
// give the same scales as the start does.
double CustomScrollingDotsEffect::edgeScaleOf(int dot) const {
    if (isAtStart())
        return dot == m_last ? 0 : dot == m_last - 1 ? edgeScale : 1;
    if (isAtEnd())
        return dot == m_first ? edgeScale : 1;
    // The very first and the very last dot have nothing beyond them, so they are of full size.
    if (dot == m_first)
        return (m_first == 0 ? 1 : edgeScale) * (1 - m_turned);
    if (dot == m_last)
        return (m_last == m_count - 1 ? 1 : edgeScale) * m_turned;
    if (dot == m_first + 1)
        return mix(1.0, edgeScale, m_turned);
    return dot == m_last - 1 ? mix(edgeScale, 1.0, m_turned) : 1;
}

// While scrolling, the row shifts left by up to one pitch. With 10 pages, dot 5 nears 9 as
// position nears 7; there first steps from 4 to 5 and the dot stays at 9.
double CustomScrollingDotsEffect::centerOf(int dot) const {
    return (dot - m_first - (isScrolling() ? m_turned : 0) + 0.5) * pitch;
}

QSizeF CustomScrollingDotsEffect::size() const {
    return {pitch * std::min(m_count, visibleDots), diameter * currentScale};
}

// The overflow of one pitch gives room to the dots that slide in and out beyond the five places
// counted in size().
Element PageDots::build(Context&) const {
    const CustomScrollingDotsEffect effect(int(colors.size()), position);
    return Semantics{{.role = Role::progress,
                      .name = QString("%1 / %2").arg(qRound(position) + 1).arg(colors.size())},
                     CustomPaint{.size = effect.size(),
                                 .painter = CustomScrollingDotsPainter{effect, colors},
                                 .overflow = pitch}};
}

} // namespace quarn
