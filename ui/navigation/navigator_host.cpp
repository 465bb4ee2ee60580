#include "ui/basic/box.h"
#include "ui/basic/effects.h"
#include "ui/basic/painting.h"
#include "ui/input/focus.h"
#include "ui/input/gestures.h"
#include "ui/layout/stack.h"
#include "ui/navigation/hero_flights.h"
#include "ui/navigation/navigator.h"
#include "ui/overlay/overlay.h"
#include "ui/tree/root_widget.h"

#include <QKeyEvent>
#include <QPainter>

namespace quarn {
namespace {

struct RouteLayer {
    std::shared_ptr<ActiveRoute> route;
    /// Behind an opaque route that has fully opened.
    bool covered = false;

    NodePtr createNode() const;
};

/// Marks where the page of a route begins.
struct RoutePage {
    Element child;

    NodePtr createNode() const;
};

void riseIn(QPainter& painter, const TransitionFrame& frame) {
    constexpr double kRise = 24;
    const double progress = Curves::fastOutSlowIn(frame.progress);
    painter.setOpacity(interval(progress, 0, 0.8));
    painter.drawImage(QPointF(0, qRound(kRise * (1 - progress))), frame.page);
}

} // namespace

class RoutePageNode : public NodeOf<RoutePage> {
    bool isComponent() const override { return true; }
    void mounted() override { route().m_page = this; }
    void update() override { setChild(props().child); }
};

NodePtr RoutePage::createNode() const {
    return std::make_unique<RoutePageNode>();
}

/// Shows one route. While the route opens or closes, a picture of its page moves in the page's
/// stead. A page that is coming in takes input from its first frame, at the place where it will
/// stand; one that is going away is frozen, as what it shows may be gone already.
class RouteNode : public NodeOf<RouteLayer> {
    using Phase = ActiveRoute::Phase;

public:
    const Route& settings() const { return active().settings(); }

private:
    ActiveRoute& active() const { return *props().route; }
    bool isSolid() const override { return true; }
    bool paintsItself() const override { return true; }
    /// A moving route paints pictures in place of its content, and flights over them.
    bool paintsOverChildren() const override { return m_phase != Phase::open; }

    void* provided(const std::type_info& type) const override {
        if (type == typeid(PagesRoom*))
            return m_overBand ? &m_wholeWindow : nullptr;
        return type == typeid(ActiveRoute*) ? &active() : nullptr;
    }

    std::optional<Arrival> arrival() const override { return m_arrival; }

    /// A dialog or sheet of the outermost navigator lies over the band of the bars, and its
    /// dialog reads the whole window as its size.
    void followWindow() {
        PagesRoom* const pages = settings().barrier.isValid() && &navigator() == &rootNavigator()
                                     ? parentNode()->maybeOf<PagesRoom>()
                                     : nullptr;
        m_overBand = pages != nullptr;
        if (pages)
            m_wholeWindow.size.set(watch(pages->window).value());
    }

    void update() override {
        followWindow();
        const Phase phase = active().m_phase;
        if (const auto before = std::exchange(m_phase, phase); before != phase)
            enter(phase, before);
        const bool wasCurrent = std::exchange(m_isCurrent, active().isCurrent());
        if (m_isCurrent && (!wasCurrent || !m_arrival))
            m_arrival = Arrival{Clock::current().elapsed(), root().focus().keyPresses(),
                                root().lastPressWasKey(), m_arrival.has_value()};
        if (wasCurrent != m_isCurrent)
            m_focusMemory.setActive(*this, m_isCurrent);
        setInert(!m_isCurrent);
        setHidden(props().covered);
        setChild(Visibility{.visible = active().isOpen(), .keepsSpace = true, .child = content()});
    }

    Element content() {
        if (settings().opaque) {
            const QColor ground =
                active().isFirst() && !isMoving() ? QColor() : theme().scaffoldColor();
            return Box{.color = ground, .child = RoutePage{settings().page}};
        }
        const Gestures barrier{.onTap = [this](const PointerEvent&) { navigator().maybePop(); }};
        return Stack{{.expand = true}, barrier, RoutePage{settings().page}};
    }

    void enter(Phase phase, std::optional<Phase> before) {
        // A page that the keyboard has opened is used by the keyboard, which needs a place to
        // start from on it, and to see it; one that a click has opened is left alone. Enter in a
        // field opens by the keyboard too, though the field has kept its keys to itself.
        if (!before && (settings().barrier.isValid() || root().focus().isKeyboardInUse()))
            focusFirstControl();
        m_progress.setDuration(settings().duration);
        if (phase == Phase::open) {
            m_progress.jumpTo(1);
        } else if (phase == Phase::opening) {
            setMoving(true);
            afterLayout([this] { startFlights(false); });
            m_progress.forward([this] { finish(Phase::opening, Phase::open); });
        } else {
            leave(phase == Phase::closing, before == Phase::opening);
        }
    }

    /// A dialog or sheet takes the focus, so that Enter works at once, and so does a page opened
    /// by the keyboard. It waits for the layout after the one in which its controls appear, by
    /// which time an `autofocus` has had its say. The focus is marked unless a click has opened
    /// it: a dialog that has come by itself, as a failure that arrives later or the close
    /// question of the system's close button, will be answered by a key, if at all.
    void focusFirstControl() {
        const bool isPage = !settings().barrier.isValid();
        if (root().focus().isKeyboardInUse() || (!isPage && !active().m_openedByPointer))
            root().focus().setShowsFocus(true);
        afterLayout([this, isPage] {
            afterLayout([this, isPage] {
                if (isPage)
                    root().focus().focusFirstControlIn(*this);
                else
                    root().focus().focusFirstIn(*this);
            });
        });
    }

    void leave(bool closing, bool interrupted) {
        const bool inSight = firstChild() && !isHidden();
        if (closing && inSight)
            startFlights(true);
        m_picture = inSight ? snapshotOf(*firstChild()) : QImage();
        if (!closing)
            return m_progress.stop();
        m_interrupted = interrupted;
        setMoving(true);
        if (!inSight)
            m_progress.jumpTo(0);
        m_progress.reverse([this] { finish(Phase::closing, Phase::gone); });
    }

    void finish(Phase expected, Phase next) {
        if (active().m_phase != expected)
            return;
        m_flights.land();
        m_picture = {};
        setMoving(false);
        active().m_phase = next;
        if (expected == Phase::closing)
            revealCurrentBelow();
        navigator().changed();
    }

    /// The page that has come to the front again shows only now that this one has left.
    void revealCurrentBelow() {
        const auto& siblings = parentNode()->childNodes();
        for (auto below = std::ranges::find(siblings, this, &NodePtr::get);
             below != siblings.begin();) {
            auto* route = dynamic_cast<RouteNode*>((--below)->get());
            if (route && route->m_isCurrent) {
                route->seenAgain();
                return;
            }
        }
    }

    /// Its hold on keys, as a page that the focus went back to, counts from when it can be seen.
    void seenAgain() {
        if (m_arrival && m_arrival->returned)
            m_arrival->time = Clock::current().elapsed();
    }

    void unmounting() override {
        m_flights.land();
        setMoving(false);
    }

    bool isMoving() const { return m_moving; }

    void setMoving(bool moving) {
        if (std::exchange(m_moving, moving) != moving && settings().onMoving)
            settings().onMoving(moving);
    }

    void startFlights(bool closing) {
        const auto& siblings = parentNode()->childNodes();
        const auto self = std::ranges::find(siblings, this, &NodePtr::get);
        if (self != siblings.begin() && !settings().barrier.isValid())
            m_flights.start(**std::prev(self), *this, closing);
    }

    QSizeF performLayout(const Constraints& constraints) override {
        return isHidden() ? constraints.smallest() : layoutChild(constraints);
    }

    void damaged() override {
        if (active().isOpen() && !m_advancing)
            m_picture = {};
    }

    void advance() {
        m_advancing = true;
        repaint();
        m_advancing = false;
    }

    void paint(QPainter& painter) override {
        const double progress = m_progress.value();
        if (const QColor& barrier = settings().barrier; barrier.isValid())
            painter.fillRect(rect(), withOpacity(barrier, barrier.alphaF() * progress));
        if (m_phase == Phase::open)
            return paintChildren(painter);

        if (m_picture.isNull() && m_phase == Phase::opening)
            m_picture = snapshotOf(*firstChild());
        painter.save();
        painter.setClipRect(rect(), Qt::IntersectClip);
        const TransitionFrame frame{progress, m_phase == Phase::closing, m_interrupted, *this,
                                    m_picture};
        (settings().transition ? settings().transition : riseIn)(painter, frame);
        painter.restore();
        m_flights.paint(painter, *this, progress);
    }

    Animation m_progress{*this, 300ms, Curves::linear, [this] { advance(); }};
    std::optional<Phase> m_phase;
    QImage m_picture;
    HeroFlights m_flights;
    FocusMemory m_focusMemory;
    std::optional<Arrival> m_arrival;
    mutable PagesRoom m_wholeWindow;
    bool m_overBand = false;
    bool m_isCurrent = true;
    bool m_moving = false;
    bool m_interrupted = false;
    bool m_advancing = false;
};

NodePtr RouteLayer::createNode() const {
    return std::make_unique<RouteNode>();
}

class NavigatorNode : public NodeOf<NavigatorHost> {
    Navigator& stack() const { return m_given ? *m_given : m_own; }

    void* provided(const std::type_info& type) const override {
        return type == typeid(Navigator*) ? &stack() : nullptr;
    }

    void mounted() override {
        m_given = props().navigator;
        if (props().home && !stack().current()) {
            stack().push(props().home);
            m_home = stack().current();
        }
        stack().listen(this, [this] { rebuild(); });
    }

    void update() override {
        if (m_home)
            m_home->m_settings.page = props().home;
        Elements layers;
        bool covered = false;
        for (auto route = stack().m_routes.rbegin(); route != stack().m_routes.rend(); ++route) {
            layers.push_back(keyed(qintptr(route->get()), RouteLayer{*route, covered}));
            const auto phase = (*route)->m_phase;
            const bool inPlace =
                phase == ActiveRoute::Phase::open || phase == ActiveRoute::Phase::replaced;
            covered = covered || ((*route)->settings().opaque && inPlace);
        }
        std::ranges::reverse(layers);
        setChildren(layers);
        if (PagesRoom* room = pagesRoom())
            room->isUnderModal.set(std::ranges::any_of(
                stack().m_routes, [](const auto& route) { return isModal(route->settings()); }));
    }

    static bool isModal(const Route& route) { return route.barrier.isValid(); }

    /// The room of the pages, for the outermost navigator, which fills it.
    PagesRoom* pagesRoom() const {
        return &rootNavigator() == &stack() ? maybeOf<PagesRoom>() : nullptr;
    }

    /// The pages' state goes with the host, so a navigator that outlives it starts afresh.
    void unmounting() override {
        stack().unlisten(this);
        stack().m_routes.clear();
        if (PagesRoom* room = pagesRoom())
            room->isUnderModal.set(false);
    }

    /// A dialog or sheet of the outermost navigator reaches down over the band of the bars, to
    /// the window's lower edge.
    QSizeF performLayout(const Constraints& constraints) override {
        const QSizeF size = constraints.constrain(constraints.biggest());
        const PagesRoom* room = pagesRoom();
        const QSizeF whole =
            room ? QSizeF(size.width(), std::max(size.height(), room->window.value().height()))
                 : size;
        for (const NodePtr& layer : childNodes()) {
            const bool overBand = isModal(static_cast<const RouteNode&>(*layer).settings());
            layer->layout(Constraints::tight(overBand ? whole : size));
        }
        return size;
    }

    bool keyUnclaimed(const QKeyEvent& event) override {
        const bool goesBack = isKey(event, Qt::Key_Escape) || isKey(event, Qt::Key_Back) ||
                              isKey(event, Qt::ALT | Qt::Key_Left);
        return goesBack && !event.isAutoRepeat() && stack().maybePop();
    }

    PressInterest pressInterest(const PointerEvent& event) const override {
        return event.button == Qt::BackButton && stack().canPop() ? PressInterest::exclusive
                                                                  : PressInterest::none;
    }

    void pointerReleased(const PointerEvent&) override { stack().maybePop(); }

    mutable Navigator m_own;
    QPointer<Navigator> m_given;
    QPointer<ActiveRoute> m_home;
};

NodePtr NavigatorHost::createNode() const {
    return std::make_unique<NavigatorNode>();
}

} // namespace quarn
