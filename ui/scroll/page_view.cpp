/*
 * Shows the current page and at most one neighbour, both placed by a single shift that comes to
 * rest at 0. A turn, by the controller or a swipe, makes the new page current at once, with a
 * shift that puts it where its slide begins, and then runs the shift back to 0. The controller
 * holds the page asked for and the node the page it shows; update() finds a turn by comparing
 * them.
 */
#include "ui/scroll/page_view.h"

#include "ui/tree/component.h"

#include <cmath>

namespace quarn {
namespace {

constexpr double kTurningVelocity = 400;
constexpr double kTurningShare = 0.25;
constexpr Milliseconds kSettleDuration = 250ms;

} // namespace

void PageController::animateToPage(int page, Milliseconds duration, Curve curve) {
    // The upper bound has to wait for update(), which knows the count. Without a node the page is
    // just stored, and the first update starts there without a slide.
    m_page = std::max(0, page);
    m_duration = duration;
    m_curve = curve;
    if (m_node)
        m_node->rebuild();
}

class PageViewNode : public NodeOf<PageView> {
    PageController& controller() { return props().controller ? *props().controller : m_own; }
    bool exists(int page) const { return page >= 0 && page < props().count; }
    bool isSolid() const override { return true; }

    void mounted() override { setClipsChildren(true); }

    void update() override {
        PageController& pages = controller();
        pages.m_node = this;
        if (props().count > 0)
            pages.m_page = std::clamp(pages.m_page, 0, props().count - 1);
        if (m_page < 0)
            m_page = pages.m_page;
        if (pages.m_page != m_page) {
            // From page 2 to 5, page 5 starts one width to the right, while page 2, now the
            // neighbour, starts in place.
            m_shift.jumpTo(pages.m_page > m_page ? 1 : -1);
            turnTo(pages.m_page);
            // Taking the duration resets it, so a later change that nobody animated, such as a
            // clamp after `count` shrinks, jumps.
            settle(std::exchange(pages.m_duration, 0ms), pages.m_curve);
        }
        showPages();
    }

    void showPages() {
        const auto page = [this](int index) {
            const auto build = [this, index](Context&) { return props().builder(index); };
            // The key ties a page to its index, as a turn swaps the places of the two children.
            return when(exists(index), keyed(index, Builder{build}));
        };
        if (m_shift.value() == 0)
            m_neighbour = -1;
        setChildren(Elements{page(m_page), page(m_neighbour)});
        for (const NodePtr& child : childNodes())
            child->setInert(child != childNodes().front());
        moved();
    }

    void moved() {
        relayout();
        controller().m_position.set(m_page - m_shift.value());
    }

    void turnTo(int page) {
        m_neighbour = std::exchange(m_page, page);
        // Keeps the next update() from taking a swipe's turn for a new request.
        controller().m_page = page;
        afterLayout([this, page] {
            controller().notifyListeners();
            // Calls a copy, which outlives a change of the props during the call.
            if (const auto onPageChanged = props().onPageChanged)
                onPageChanged(page);
        });
    }

    void settle(Milliseconds duration, Curve curve) {
        m_shift.setDuration(duration);
        m_shift.setCurve(curve);
        setMoving(duration > 0ms);
        m_shift.animateTo(0, [this] {
            setMoving(false);
            // With the shift at 0, showPages() drops the neighbour.
            rebuild();
        });
    }

    void setMoving(bool moving) {
        if (std::exchange(controller().m_moving, moving) != moving)
            afterLayout([this] { controller().notifyListeners(); });
    }

    QSizeF performLayout(const Constraints& constraints) override {
        const QSizeF size = constraints.constrain(constraints.biggest());
        double shift = m_shift.value();
        for (const NodePtr& child : childNodes()) {
            child->layout(Constraints::tight(size));
            child->place({shift * size.width(), 0});
            // At a shift of 0.3 the neighbour lies at -0.7, at -0.3 it lies at 0.7: always on the
            // side that opens up.
            shift -= std::copysign(1.0, shift);
        }
        return size;
    }

    PressInterest pressInterest(const PointerEvent& event) const override {
        return props().swipeable && event.button == Qt::LeftButton ? PressInterest::drag
                                                                   : PressInterest::none;
    }

    bool pointerMoved(const PointerEvent& event) override {
        if (!m_dragging && !(props().swipeable && event.isDragAlong(Axis::horizontal)))
            return false;
        const double way = std::exchange(m_dragging, true) ? event.delta.x() : event.travel.x();
        const double shift = std::clamp(m_shift.value() + way / size().width(), -1.0, 1.0);
        const int neighbour = m_page + (shift > 0 ? -1 : 1);
        // Past the first or last page the shift stays 0, so a release there turns nothing.
        m_shift.jumpTo(exists(neighbour) ? shift : 0);
        setMoving(true);
        if (std::exchange(m_neighbour, neighbour) != neighbour)
            rebuild();
        return true;
    }

    void pointerReleased(const PointerEvent& event) override {
        const double shift = m_shift.value();
        // Positive if the pointer still moves the way the page is shifted; a fast move back thus
        // cancels even a long swipe.
        const double speed = event.velocity.x() * std::copysign(1.0, shift);
        const bool turns = speed > kTurningVelocity ||
                           (std::abs(shift) > kTurningShare && speed > -kTurningVelocity);
        if (m_dragging && shift != 0 && turns) {
            // Nothing jumps on screen: page 2 at 0.3 becomes page 1 at -0.7, and the position
            // stays 1.7.
            m_shift.jumpTo(shift - std::copysign(1.0, shift));
            turnTo(m_neighbour);
            rebuild();
        }
        pointerCancelled();
    }

    void pointerCancelled() override {
        if (std::exchange(m_dragging, false))
            settle(kSettleDuration, Curves::easeOutCubic);
    }

    PageController m_own;
    int m_page = -1;
    /// The other page in view.
    int m_neighbour = -1;
    /// How far the page is off its place, in widths; positive to the right.
    Animation m_shift{*this, 0ms, Curves::linear, [this] { moved(); }};
    bool m_dragging = false;
};

NodePtr PageView::createNode() const {
    return std::make_unique<PageViewNode>();
}

} // namespace quarn
