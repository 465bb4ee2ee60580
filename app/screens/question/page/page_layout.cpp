/*
 * Turns window and content sizes into a choice of layout and into the measures the layouts work
 * with. It is plain arithmetic without shared state, so equal sizes give equal results. For the
 * sliding panel, the heights and stops are worked out first, and restingPosition then picks among
 * those stops when the panel is let go.
 */
#include "app/screens/question/page/page_layout.h"

#include <algorithm>
#include <cmath>

namespace quarn {
namespace {

constexpr double kPhoneSide = 599;
constexpr double kStackedMaxWidth = 1400;
constexpr double kStackedMinHeight = 800;

constexpr double kMinPanelHeight = 100;
constexpr double kDefaultPictureAspect = 945.0 / 430;
constexpr double kPlaceholderAspect = 1.5;
/// From this speed on, a panel goes on to its next resting place rather than to the nearest.
constexpr double kFlingVelocity = 365;

} // namespace

// The first match wins: 1000 × 1000 gets the sliding panel, 1100 × 599 the phone layout, 1400 ×
// 800 the stacked one and 1200 × 700 the one side by side.
PageLayout choosePageLayout(QSizeF window, bool official) {
    if (official)
        return PageLayout::officialExam;
    if (window.width() <= kNarrowWindowWidth && window.width() <= window.height())
        return PageLayout::slidingPanel;
    if (std::min(window.width(), window.height()) <= kPhoneSide)
        return PageLayout::phone;
    return window.width() <= kStackedMaxWidth && window.height() >= kStackedMinHeight
               ? PageLayout::desktopStacked
               : PageLayout::desktopSideBySide;
}

SlidingPanelMetrics SlidingPanelMetrics::of(QSizeF page, std::optional<QSizeF> picture,
                                            double content) {
    SlidingPanelMetrics panel;
    panel.snaps = picture.has_value();
    panel.aspect = picture && !picture->isEmpty() ? picture->width() / picture->height()
                                                  : kDefaultPictureAspect;
    // On a page of 400 × 800 with a picture of aspect 2, the picture is 200 high. Content of 700
    // then gives collapsed 400, open 700 and start 200 / 300, about 0.67.
    const double pictureHeight = page.width() / panel.aspect;
    const double belowPicture = page.height() - pictureHeight;
    const bool overflows = content > belowPicture;
    panel.collapsed = std::max(kMinPanelHeight, belowPicture - pictureHeight);
    panel.open = overflows ? std::min(content, page.height()) : belowPicture;

    const double startHeight =
        picture ? belowPicture : page.height() - page.width() / kPlaceholderAspect;
    // This also keeps the divisor above zero. If it fails, start stays 0, the collapsed end.
    if (startHeight > panel.collapsed && startHeight <= panel.open)
        panel.start = (startHeight - panel.collapsed) / (panel.open - panel.collapsed);
    // A panel that starts open has nothing to show further up, and so no stop on the way.
    if (panel.start < 1)
        panel.snapPoint = panel.start;
    return panel;
}

double SlidingPanelMetrics::restingPosition(double position, double velocity) const {
    if (!snaps)
        return position;
    const double middle = snapPoint.value_or(0);
    const double below = position > middle ? middle : 0;
    const double above = position < middle ? middle : 1;
    if (std::abs(velocity) >= kFlingVelocity)
        return velocity > 0 ? above : below;
    // At the middle stop, `below` is 0 and `above` is 1, so without this a panel resting at 0.6
    // would move on to 1.
    if (position == middle)
        return middle;
    return position - below < above - position ? below : above;
}

OfficialLayoutMetrics::OfficialLayoutMetrics(QSizeF window) : scale(window.height() / 1080) {
    const double usable = window.height() - 86;
    topHeight = 0.3 * usable;
    // Set before `answers`, which needs its width: at 1920 × 1080 that leaves 1920 - 80 - 16 =
    // 1824.
    nextBar = QSizeF(80, 200) * scale;
    answers = {window.width() - nextBar.width() - 16, 0.625 * usable - (usable <= 500 ? 9 : 0)};
}

} // namespace quarn
