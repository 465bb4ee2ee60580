#pragma once

#include "core/notifier.h"
#include "ui/animation/animation.h"
#include "ui/tree/node.h"

namespace quarn {

/// Turns the pages of a PageView, and notifies when the page or `isMoving` changes. Keep one in a
/// state and hand over its address.
class PageController : public Notifier {
public:
    explicit PageController(int initialPage = 0) : m_page(initialPage) {}

    /// The page that is shown, or that the view is on its way to.
    int page() const { return m_page; }
    /// Whether the pages are being swiped or are sliding.
    bool isMoving() const { return m_moving; }
    /// The page in view, a fraction while the pages move.
    const Observable<double>& position() const { return m_position; }

    void jumpToPage(int page) { animateToPage(page, 0ms); }
    /// Slides straight to the page; those in between are never built.
    void animateToPage(int page, Milliseconds duration = 300ms, Curve curve = Curves::easeInOut);
    void nextPage() { animateToPage(m_page + 1); }
    void previousPage() { animateToPage(m_page - 1); }

private:
    friend class PageViewNode;

    int m_page;
    bool m_moving = false;
    Observable<double> m_position{double(m_page)};
    Milliseconds m_duration{};
    Curve m_curve;
    QPointer<Node> m_node;
};

/// Pages side by side, one at a time, which can be swiped. Only those in view exist.
struct PageView {
    int count = 0;
    std::function<Element(int index)> builder;
    PageController* controller = nullptr;
    bool swipeable = true;
    /// Called as soon as another page has been chosen, by a swipe or the controller.
    std::function<void(int index)> onPageChanged;

    NodePtr createNode() const;
};

} // namespace quarn
