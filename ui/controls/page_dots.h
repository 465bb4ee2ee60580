#pragma once

#include "ui/tree/node.h"

#include <QColor>

namespace quarn {

/// Which dots of a long row of pages are seen, where and how large. Five show at a time, the
/// current one in the middle, and those at the edges shrink where more lie beyond.
class CustomScrollingDotsEffect {
public:
    /// `position` is the page, with a fraction while it is being turned.
    CustomScrollingDotsEffect(int count, double position);

    int first() const { return m_first; }
    int last() const { return m_last; }
    double scaleOf(int dot) const;
    double centerOf(int dot) const;
    QSizeF size() const;

private:
    bool isAtStart() const;
    bool isAtEnd() const;
    bool isScrolling() const { return !isAtStart() && !isAtEnd(); }
    double edgeScaleOf(int dot) const;

    int m_count;
    int m_current = 0;
    double m_turned = 0;
    int m_first = 0;
    int m_last = 0;
};

/// One dot for each page, in that page's colour.
struct PageDots {
    std::vector<QColor> colors;
    double position = 0;

    Element build(Context& context) const;
};

} // namespace quarn
