#pragma once

#include "app/widgets/questions/answer.h"
#include "ui/tree/element.h"

namespace quarn {

/// Where the dots of a run stand. At most five are seen, the current page's in the middle, and
/// those at the edges shrink to show that more follow.
namespace CustomScrollingDotsEffect {

inline constexpr double kDotSize = 8;

struct Dot {
    int page;
    double centerX;
    double scale;
};

QSizeF size(int pageCount);
/// `offset` is the page in view, a fraction during a swipe.
std::vector<Dot> dots(int pageCount, double offset);

} // namespace CustomScrollingDotsEffect

/// A dot for each page of a run, in the colour of its answer.
struct ScrollingPageDots {
    QList<Answer> answers;
    double offset = 0;

    Element build(Context& context) const;
};

} // namespace quarn
