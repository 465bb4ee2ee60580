/*
 * Works out which dots of a run are in view, where they stand and how large they are, and paints
 * them in the colours of the answers. Window picks the pages and their scales from the fractional
 * page offset, dots() adds the positions, and ScrollingPageDots pairs the result with colours for
 * the painter. In the middle of a long run the row slides under a fixed centre; near either end it
 * stands still and only the emphasis moves.
 */
#include "app/screens/question/page_dots.h"

#include "app/widgets/questions/answer_colors.h"
#include "ui/kit.h"

#include <QPainter>

namespace quarn {
namespace {

using CustomScrollingDotsEffect::kDotSize;

constexpr double kSpacing = 10;
constexpr double kPitch = kDotSize + kSpacing;
constexpr int kVisible = 5;
constexpr int kMiddle = kVisible / 2;
/// What the current page's dot has more than the others, and the size of one at the edge.
constexpr double kEmphasis = 0.3;
constexpr double kEdgeScale = 0.66;

/// The part of the row of dots that is in view.
struct Window {
    // With 10 pages and an offset of 4.25, current is 4, fraction 0.25, first 2 and last 7. That
    // is six dots, not five, so that one can grow in while another shrinks away. Without pages
    // last is -1 and no dot is made.
    Window(int count, double offset)
        : count(count),
          current(int(offset)),
          fraction(offset - current),
          first(count <= kVisible ? 0 : std::clamp(current - kMiddle, 0, count - kVisible)),
          last(std::min(first + kVisible, count - 1)) {}

    bool atStart() const { return current < kMiddle; }
    bool atEnd() const { return current >= count - kMiddle - 1; }
    bool scrolls() const { return !atStart() && !atEnd(); }

    double scaleOf(int page) const {
        if (page == current)
            return 1 + kEmphasis * (1 - fraction);
        if (page == current + 1)
            return 1 + kEmphasis * fraction;
        if (count <= kVisible)
            return 1;
        if (page == first)
            return firstScale();
        if (page == first + 1 && scrolls())
            return mix(1.0, kEdgeScale, fraction);
        if (page == last - 1 && !atEnd())
            return atStart() ? kEdgeScale : mix(kEdgeScale, 1.0, fraction);
        if (page == last && !atEnd())
            return lastScale();
        return 1;
    }

    double firstScale() const {
        // The first dot is page 0 here. It stood at full size until now, so it shrinks from 1 and
        // not from the edge scale.
        if (current == kMiddle)
            return 1 - fraction;
        return atEnd() ? kEdgeScale : scrolls() ? kEdgeScale * (1 - fraction) : 1;
    }

    double lastScale() const {
        if (atStart())
            return 0;
        // The dot that comes in grows to full size if it is the last page of all: with 10 pages
        // that is page 9, while current is 6.
        return current + 1 == count - kMiddle - 1 ? fraction : kEdgeScale * fraction;
    }

    int count;
    int current;
    double fraction;
    int first;
    int last;
};

struct CustomScrollingDotsPainter {
    std::vector<std::pair<CustomScrollingDotsEffect::Dot, QColor>> dots;

    void operator()(QPainter& painter, QSizeF size) const {
        painter.setPen(Qt::NoPen);
        for (const auto& [dot, color] : dots) {
            const double radius = kDotSize / 2 * dot.scale;
            painter.setBrush(color);
            painter.drawEllipse(QPointF(dot.centerX, size.height() / 2), radius, radius);
        }
    }
};

} // namespace

QSizeF CustomScrollingDotsEffect::size(int pageCount) {
    return {kPitch * std::min(pageCount, kVisible), kDotSize * (1 + kEmphasis)};
}

std::vector<CustomScrollingDotsEffect::Dot> CustomScrollingDotsEffect::dots(int pageCount,
                                                                            double offset) {
    const Window window(pageCount, offset);
    // While the row scrolls, the current dot keeps to the centre: at offset 4 the anchor is 2, and
    // page 4 stands at 2.5 * 18 = 45, half of the 90 that size() gives.
    const double anchor = window.scrolls() ? offset - kMiddle : window.first;
    std::vector<Dot> dots;
    for (int page = window.first; page <= window.last; ++page)
        dots.push_back({page, (page - anchor + 0.5) * kPitch, window.scaleOf(page)});
    return dots;
}

Element ScrollingPageDots::build(Context& context) const {
    const int count = int(answers.size());
    CustomScrollingDotsPainter painter;
    for (const auto& dot : CustomScrollingDotsEffect::dots(count, offset)) {
        const Answer& answer = answers[dot.page];
        painter.dots.emplace_back(
            dot, answer.isAnswered() ? verdictColor(context, answer.state == AnswerState::correct)
                                     : Colors::grey);
    }
    // The nearest page is named, counted from one: an offset of 2.6 among 10 pages gives "4 / 10".
    return Semantics{
        {.role = Role::progress, .name = QString("%1 / %2").arg(qRound(offset) + 1).arg(count)},
        CustomPaint{CustomScrollingDotsEffect::size(count), painter, kPitch}};
}

} // namespace quarn
