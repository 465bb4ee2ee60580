#include "ui/scroll/parked_float.h"

#include "ui/animation/animation.h"
#include "ui/basic/effects.h"
#include "ui/layout/stack.h"
#include "ui/scroll/scroll_node.h"

#include <cmath>
#include <numbers>

namespace quarn {
namespace {

constexpr Milliseconds kSlideDuration = 800ms;
/// How far below the edge the top of a waiting float lies.
constexpr double kParkedBelow = 40;

/// Overshoots and settles like a struck spring, in a period of 0.4 of the way.
double elasticOut(double progress) {
    constexpr double kPeriod = 0.4;
    if (progress <= 0 || progress >= 1)
        return std::clamp(progress, 0.0, 1.0);
    return std::pow(2, -10 * progress) *
               std::sin((progress - kPeriod / 4) * 2 * std::numbers::pi / kPeriod) +
           1;
}

/// The part of `node` that the scroll views around it leave in the window, covered or not.
QRectF inViewports(const Node& node) {
    QRectF part = node.rectInWindow();
    for (const auto* view = node.ancestor<ScrollNode>(); view; view = view->ancestor<ScrollNode>())
        part &= view->rectInWindow();
    return part;
}

/// Whether a control of `page` shows within `area` of the window. What covers the page, such
/// as a pinned header or the float itself, is not part of it.
bool holdsControlWithin(Node& page, const QRectF& area) {
    bool found = false;
    page.visitReachable([&](Node& node) {
        if (found || node.covers())
            return false;
        found = node.isTabStop() && inViewports(node).intersects(area);
        return !found;
    });
    return found;
}

/// Moves its child down by `shift`, with a spring where that changes.
struct Slide {
    double shift = 0;
    /// If set, the first build slides too, from here.
    std::optional<double> from;
    Callback onEnd;
    Element child;

    StatePtr createState() const;
};

class SlideState : public State<Slide> {
    void init() override {
        m_from = props().from.value_or(props().shift);
        m_to = props().shift;
        start();
    }

    void changed(const Slide& previous) override {
        if (previous.shift == props().shift)
            return;
        m_from = shift();
        m_to = props().shift;
        start();
    }

    Element build() override { return Transform{.offset = {0, shift()}, .child = props().child}; }

    void start() {
        m_progress.jumpTo(m_from == m_to ? 1 : 0);
        m_progress.animateTo(1, [this] {
            if (props().onEnd)
                props().onEnd();
        });
    }

    double shift() const { return mix(m_from, m_to, elasticOut(m_progress.value())); }

    Animation m_progress{*this, kSlideDuration};
    double m_from = 0;
    double m_to = 0;
};

StatePtr Slide::createState() const {
    return std::make_unique<SlideState>();
}

class ParkedFloatState : public State<ParkedFloat> {
    void init() override {
        if (props().scroll)
            props().scroll->listen(&node(), [this] { decide(); });
        afterLayout([this] { decide(); });
    }

    void dispose() override {
        if (props().scroll)
            props().scroll->unlisten(&node());
    }

    Element build() override {
        const ParkedFloat& at = props();
        if (!at.child)
            return at.page;
        // A waiting float leaves in its place only the line along its top: the list still
        // leaves room for it, and a reveal keeps clear of it, but nothing beneath is hidden.
        const Element place =
            m_away
                ? Element(Positioned{.left = at.left,
                                     .right = at.right,
                                     .bottom = at.bottom + at.height,
                                     .height = 0,
                                     .covers = true})
                : Element(Positioned{
                      .left = at.left,
                      .right = at.right,
                      .bottom = at.bottom,
                      .height = at.height,
                      .child = Slide{.shift = m_parked ? parkedShift() : 0,
                                     .from = m_atOnce ? std::nullopt : std::optional(parkedShift()),
                                     .onEnd = [this] { settle(); },
                                     .child = at.child},
                      .covers = true});
        return Stack{{.expand = true}, at.page, place};
    }

    double parkedShift() const { return props().bottom + props().height + kParkedBelow; }

    /// Where the float shows, in the window.
    QRectF floatArea() const {
        const QRectF page = rectInWindow();
        const ParkedFloat& at = props();
        return {page.left() + at.left, page.bottom() - at.bottom - at.height,
                page.width() - at.left - at.right, at.height};
    }

    bool waits() {
        const ParkedFloat& at = props();
        const ScrollMetrics& list = at.scroll ? at.scroll->metrics() : ScrollMetrics{};
        if (list.offset > at.showAfter)
            return false;
        // A list too short to be scrolled that far has room enough to bring its end out from
        // under the float: there, nothing lies beneath it.
        return (at.waitsAtStart && list.maxOffset > at.showAfter) ||
               holdsControlWithin(node(), floatArea());
    }

    void decide() {
        // Until the list has told its extent, there is nothing to decide by.
        const bool listKnown = !props().scroll || props().scroll->metrics().viewport > 0;
        if (!props().child || node().size().isEmpty() || !listKnown)
            return;
        const bool parked = waits();
        // Where it need not wait when the page opens, it is there at once; later, it slides.
        if (!std::exchange(m_decided, true))
            m_atOnce = !parked;
        if (parked == m_parked)
            return;
        m_parked = parked;
        m_away = m_away && parked;
        rebuild();
    }

    void settle() {
        if (m_parked && !m_away) {
            m_atOnce = false;
            setState(m_away, true);
        }
    }

    bool m_parked = true;
    /// Parked and at rest.
    bool m_away = true;
    bool m_decided = false;
    bool m_atOnce = false;
};

} // namespace

StatePtr ParkedFloat::createState() const {
    return std::make_unique<ParkedFloatState>();
}

} // namespace quarn
