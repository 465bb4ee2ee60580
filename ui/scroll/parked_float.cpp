#include "ui/scroll/parked_float.h"

#include "ui/animation/animation.h"
#include "ui/basic/effects.h"
#include "ui/input/focus_manager.h"
#include "ui/layout/sizing.h"
#include "ui/layout/stack.h"
#include "ui/scroll/scroll_node.h"
#include "ui/tree/root_widget.h"

#include <QPointer>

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

/// Whether `a` and `b` share more than the seam that rounding leaves between neighbours.
bool overlap(const QRectF& a, const QRectF& b) {
    const QRectF shared = a & b;
    return shared.width() >= 1 && shared.height() >= 1;
}

/// Whether a control of `page` shows within `area` of the window: one that Tab reaches, or one
/// that a press acts on at once, such as a drawing pad. What covers the page, such as a pinned
/// header or the float itself, is not part of it, nor is a surface such as a map.
bool holdsControlWithin(Node& page, const QRectF& area) {
    bool found = false;
    page.visitReachable([&](Node& node) {
        if (found || node.covers())
            return false;
        found = (node.isTabStop() || node.takesPressAtOnce()) && !node.isSurface() &&
                overlap(node.clippedRectInWindow(), area);
        return !found;
    });
    return found;
}

/// Whether `control` lies within `area` and no scrolling can bring it clear: no list scrolls it,
/// or it is longer than the band of its list above the area, so that its reveal shows only its
/// start. A shorter one is on its way out from beneath.
bool staysBeneath(const Node& control, const QRectF& area) {
    if (!overlap(control.clippedRectInWindow(), area))
        return false;
    const auto* view = control.ancestor<ScrollNode>();
    while (view && !view->isVertical())
        view = view->ancestor<ScrollNode>();
    return !view || control.size().height() > view->clearLength(control.rectInWindow());
}

/// Moves its child down by `shift`, with a spring where that changes.
struct Slide {
    double shift = 0;
    /// If set, the first build slides too, from here.
    std::optional<double> from;
    /// Goes to `shift` at once, without sliding.
    bool jumps = false;
    /// Swings past where it comes to rest; without, it comes up to there and no further, as where
    /// the page ends right above it.
    bool overshoots = true;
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
        m_from = props().jumps ? props().shift : shift();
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

    double shift() const {
        const double shift = mix(m_from, m_to, elasticOut(m_progress.value()));
        return props().overshoots ? shift : std::max(shift, std::min(m_from, m_to));
    }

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
        // The focus, and a list without a controller, tell nothing when they move: the frame
        // that shows the move does.
        root().frames().frameDone().listen(&node(), [this] {
            m_framed = true;
            decide();
        });
        afterLayout([this] { decide(); });
    }

    void dispose() override {
        if (props().scroll)
            props().scroll->unlisten(&node());
        root().frames().frameDone().unlisten(&node());
    }

    Element build() override {
        const ParkedFloat& at = props();
        // The page keeps its place among the children whether a float is there or not, so that
        // a float that comes with a change, as a form's button does, keeps what was typed.
        const Element page = Padding{{0, 0, 0, band()}, at.page};
        if (!at.child)
            return Clip{.child = Stack{{.expand = true}, page}};
        // A waiting float leaves in its place only the line along its top: the list still
        // leaves room for it, and a reveal keeps clear of it, but nothing beneath is hidden.
        // The float itself stays, hidden, so that its size is known.
        const Element line = when(m_away && !m_size.isEmpty(), [&] {
            return Positioned{.right = at.right,
                              .bottom = at.bottom + m_size.height(),
                              .width = m_size.width(),
                              .height = 0,
                              .covers = true};
        });
        const Element place = Positioned{
            .left = at.left,
            .right = at.right,
            .bottom = at.bottom,
            .height = at.height,
            // Away, it is not seen; while the keyboard is in use it is still reached by Tab,
            // which brings it in, so that a page too low for it keeps its action within reach.
            .child = Opacity{.opacity = m_away ? 0.0 : 1.0,
                             .child =
                                 Visibility{
                                     .visible = !m_away || m_keyed,
                                     .keepsSpace = true,
                                     .child = Slide{.shift = m_parked ? parkedShift() : 0,
                                                    .from = m_atOnce ? std::nullopt
                                                                     : std::optional(parkedShift()),
                                                    .jumps = std::exchange(m_jumps, false),
                                                    .overshoots = !m_banded,
                                                    .onEnd = [this] { settle(); },
                                                    .child = at.child}}},
            .covers = !m_away};
        // Cut off at the page's edge: a float that is away lies beyond it, out of sight and out
        // of the pointer's reach, while Tab may still go there.
        return Clip{.child = Stack{{.expand = true}, page, place, line}};
    }

    double parkedShift() const { return props().bottom + m_size.height() + kParkedBelow; }

    /// The strip along the lower edge that the page leaves to a float that shows over what can
    /// be used: there, the page ends above the float, so that nothing usable lies beneath it, at
    /// whatever offset the list stands, and a click meant for the page never reaches the float.
    double band() const {
        return m_banded && props().child && !m_size.isEmpty() ? props().bottom + m_size.height()
                                                              : 0;
    }

    /// The node that places the float.
    Node* placeNode() const {
        const Node* clip = node().firstChild();
        const Node* stack = clip ? clip->firstChild() : nullptr;
        return stack && stack->childNodes().size() >= 2 ? stack->childNodes()[1].get() : nullptr;
    }

    /// Where the float shows, in the window.
    QRectF floatArea() const {
        const Node* place = placeNode();
        return place ? place->rectInWindow() : QRectF();
    }

    /// The list whose offset the float follows.
    std::optional<ScrollMetrics> list() {
        if (props().scroll)
            return props().scroll->metrics();
        // A page that ends above the float still has its list just above it.
        const QRectF area = floatArea().adjusted(0, -(band() > 0 ? 2 : 0), 0, 0);
        ScrollNode* found = nullptr;
        node().visitReachable([&](Node& each) {
            auto* view = found || each.covers() ? nullptr : dynamic_cast<ScrollNode*>(&each);
            if (view && view->isVertical() && view->rectInWindow().intersects(area))
                found = view;
            return !found && !each.covers();
        });
        return found ? std::optional(found->metrics()) : std::nullopt;
    }

    /// The control that the keyboard has reached. A surface such as a map hides nothing beneath
    /// the float, but once it has the focus, it too is to be seen clear of covers.
    const Node* keyedFocus() const {
        const FocusManager& focus = root().focus();
        const Node* focused = focus.focused();
        if (!focus.showsFocus() || !focused || !focused->isTabStop() || !node().contains(*focused))
            return nullptr;
        return focused;
    }

    /// Whether the float holds the focus that the keyboard moves.
    bool hasFocus() const {
        const Node* focused = keyedFocus();
        const Node* place = placeNode();
        return focused && place && place->contains(*focused);
    }

    bool waits(const std::optional<ScrollMetrics>& list) {
        const ParkedFloat& at = props();
        // The keyboard comes first: a float that has the focus stays, and one over the control
        // that Tab has reached gives way, as that may be longer than the band above the float.
        if (hasFocus())
            return false;
        if (const Node* focused = keyedFocus(); focused && staysBeneath(*focused, floatArea()))
            return true;
        // Where no list lies beneath, nothing could bring the float's place clear.
        if (!list)
            return false;
        // Further on, a page too low to make room for the float has it give way wherever it
        // would lie over a control; the room at the list's end still brings it out.
        if (std::abs(list->offset - m_openedAt.value_or(list->offset)) > at.showAfter)
            return !hasRoomForBand() && controlBeneath();
        // A list too short to be scrolled that far has room enough to bring its end out from
        // under the float: there, nothing lies beneath it.
        return (at.waitsAtStart && list->maxOffset - m_openedAt.value_or(0) > at.showAfter) ||
               controlBeneath();
    }

    /// Whether the page keeps two thirds of its height once it ends above the float. Below
    /// that, as in a window 400 × 260, what is left would hardly show a row.
    bool hasRoomForBand() const {
        return node().size().height() >= 3 * (props().bottom + m_size.height());
    }

    /// Whether a control would lie beneath the float. While the page ends above it, what would
    /// be there was last seen before the page made room.
    bool controlBeneath() {
        if (band() <= 0)
            m_controlBeneath = holdsControlWithin(node(), floatArea());
        return m_controlBeneath;
    }

    void decide() {
        if (!props().child || node().size().isEmpty())
            return;
        if (const bool keyed = root().focus().showsFocus(); keyed != m_keyed) {
            m_keyed = keyed;
            if (m_away)
                rebuild();
        }
        if (const Node* place = placeNode(); place && place->size() != m_size) {
            m_size = place->size();
            changeCover();
        }
        // Until the list has told its extent, there is nothing to decide by.
        const std::optional<ScrollMetrics> beneath = list();
        if (props().scroll && beneath->viewport <= 0)
            return;
        // Where the list stands once its first frame is done, after the jumps that a page makes
        // as it opens, is where the person starts reading.
        if (beneath && !m_openedAt && m_framed)
            m_openedAt = beneath->offset;
        const bool parked = waits(beneath);
        // Where it need not wait when the page opens, it is there at once; later, it slides.
        if (!std::exchange(m_decided, true)) {
            m_atOnce = !parked;
            // The float has waited hidden until now: where it shows at once, it is there.
            m_jumps = m_atOnce;
        }
        // A float that shows over a control has the page make room for it, until it is away:
        // over a list, where the page stays high enough for that; where no list could bring the
        // control out from beneath it; and wherever the float holds the keyboard's focus, which
        // brought it in over what it would hide.
        const bool banded =
            parked ? m_banded
                   : m_banded || (controlBeneath() && (!beneath || hasRoomForBand() || hasFocus()));
        if (parked == m_parked && banded == m_banded)
            return;
        const bool bandComes = banded && !m_banded;
        m_banded = banded;
        m_parked = parked;
        m_away = m_away && parked;
        changeCover();
        if (bandComes) {
            Node* focused = root().focus().focused();
            const bool keyed = focused && root().focus().showsFocus() && node().contains(*focused);
            const bool inView = keyed && !focused->visibleRectInWindow().isEmpty();
            afterLayout([this, band = band(), keyed, focus = QPointer(inView ? focused : nullptr)] {
                keepInViewAbove(band, keyed, focus);
            });
        }
    }

    /// The page has just come to end `band` higher. Where the keyboard is in use, a focus that was
    /// in view comes back into view, as above a bar, and one that was not (scrolled away by the
    /// wheel, or still on its way into view) is left alone. Else the list moves up by as much, so
    /// that what was read at its lower edge, where the float has come in, stays in view.
    void keepInViewAbove(double band, bool keyed, const QPointer<Node>& focused) {
        if (keyed) {
            if (focused)
                focused->ensureVisible({}, false);
            return;
        }
        const QRectF area = floatArea().adjusted(0, -2, 0, 0);
        node().visitReachable([&](Node& each) {
            auto* view = each.covers() ? nullptr : dynamic_cast<ScrollNode*>(&each);
            if (view && view->isVertical() && view->rectInWindow().intersects(area)) {
                view->scrollTo(view->metrics().offset + band);
                return false;
            }
            return !each.covers();
        });
    }

    void settle() {
        if (m_parked && !m_away) {
            m_atOnce = false;
            m_away = true;
            m_banded = false;
            changeCover();
        }
    }

    /// Builds the float's place anew, and has the lists beneath it lay out again, so that they
    /// leave room at their end for what covers them now.
    void changeCover() {
        rebuild();
        node().visitReachable([](Node& each) {
            if (each.covers())
                return false;
            if (auto* view = dynamic_cast<ScrollNode*>(&each))
                view->relayout();
            return true;
        });
    }

    /// The float's, from its latest layout.
    QSizeF m_size;
    /// The list's offset when the page opened.
    std::optional<double> m_openedAt;
    bool m_framed = false;
    bool m_parked = true;
    /// Parked and at rest.
    bool m_away = true;
    bool m_decided = false;
    bool m_atOnce = false;
    bool m_jumps = false;
    /// The page ends above the float, since it showed over a control.
    bool m_banded = false;
    bool m_controlBeneath = false;
    /// The keyboard is in use: a float that is away is still reached by Tab.
    bool m_keyed = false;
};

} // namespace

StatePtr ParkedFloat::createState() const {
    return std::make_unique<ParkedFloatState>();
}

} // namespace quarn
