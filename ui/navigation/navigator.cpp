/*
 * Keeps the stack of routes. Opening and closing set the phase of a route and then go through
 * `changed`, which drops the routes that are done with and tells the listeners. `current`,
 * `canPop` and `routes` count open routes only, so one that is still closing stays in the list
 * without being in anyone's way. Dialogs and sheets are routes too, pushed on the root navigator
 * in the colours of the page below.
 */
#include "ui/navigation/navigator.h"

#include "ui/input/pointer_router.h"
#include "ui/tree/environment.h"

namespace quarn {
namespace {

class RouteAwareState : public State<RouteAware> {
    void init() override {
        route().listen(this, [this] {
            const Callback action = route().isCurrent() ? props().onUncovered : props().onCovered;
            // A route also leaves the front by closing, and that does not count as being covered.
            if (action && route().isOpen())
                action();
        });
    }

    Element build() override { return props().child; }
};

/// The colours at `place`, or those of a theme that the component there gives to all it builds,
/// as a page does that chooses its own: the page's state lies above that theme.
const ColorScheme& colorsBuiltAt(const Context& place) {
    const Themed* own = place.node().describedAs<Themed>();
    return own ? own->theme.colors : place.colors();
}

/// A dialog takes the colours of the page that it stands over: those of the place on it that
/// opened the dialog, so that a subtree with a theme of its own keeps it, or, when it was opened
/// from elsewhere, those of the whole page.
Element inThemeOf(const Context& context, Element element) {
    // Climbs out of nested navigators too, up to the node whose parent finds no navigator. The
    // dialog is wrapped only if its colours differ from the theme there.
    const Node* navigatorArea = &context.node();
    while (navigatorArea->parentNode() && navigatorArea->parentNode()->maybeOf<Navigator>())
        navigatorArea = navigatorArea->parentNode();
    const ActiveRoute* front = context.rootNavigator().current();
    const Context* page = front ? front->page() : nullptr;
    const ColorScheme& colors = page && !page->node().contains(context.node())
                                    ? colorsBuiltAt(*page)
                                    : colorsBuiltAt(context);
    Theme theme = navigatorArea->theme();
    if (theme.colors == colors)
        return element;
    theme.colors = colors;
    return Themed{theme, std::move(element)};
}

} // namespace

bool ActiveRoute::isCurrent() const {
    return m_navigator && m_navigator->current() == this;
}

void ActiveRoute::close(std::any result) {
    if (!m_navigator || !isOpen() || !m_navigator->canPop())
        return;
    Navigator& navigator = *m_navigator;
    // A route that is covered has no closing to show, so it is gone at once. The last open route
    // never gets here, as `canPop` needs two.
    navigator.close(*this, std::move(result), isCurrent() ? Phase::closing : Phase::gone);
    navigator.changed();
}

RouteResult Navigator::push(Route route) {
    const auto active = std::make_shared<ActiveRoute>();
    active->m_settings = std::move(route);
    active->m_navigator = this;
    active->m_openedByPointer = PointerRouter::isAnsweringAButton();
    if (m_routes.empty() || !active->m_settings.animatesIn)
        active->m_phase = ActiveRoute::Phase::open;
    m_routes.push_back(active);
    changed();
    return {active->m_result.task()};
}

RouteResult Navigator::pushReplacement(Route route) {
    const ActiveRoute* replaced = current();
    return pushAndRemoveUntil(std::move(route),
                              [replaced](const ActiveRoute& each) { return &each != replaced; });
}

// `close` takes a route out of `current`, which moves the loop on. `changed` is left to `push`, so
// the navigator's listeners hear of the whole exchange once, with the new route already in place.
RouteResult Navigator::pushAndRemoveUntil(Route route, const RoutePredicate& keep) {
    for (ActiveRoute* top = current(); top && !(keep && keep(*top)); top = current())
        close(*top, {}, ActiveRoute::Phase::replaced);
    return push(std::move(route));
}

void Navigator::pop(std::any result) {
    if (ActiveRoute* top = current())
        top->close(std::move(result));
}

bool Navigator::maybePop() {
    ActiveRoute* top = current();
    if (!top)
        return false;
    // Goes through a copy, as a guard runs foreign code that may mount another `PopScope` and so
    // alter the list. Guards are asked before `canPop`, so even the only page can refuse.
    for (const auto& [owner, refuses] : std::vector(top->m_guards))
        if (owner && refuses())
            return true;
    if (!canPop())
        return false;
    // A route that is not dismissible stays open, yet the request counts as handled.
    if (top->settings().dismissible)
        pop();
    return true;
}

// Stops at the last open route even if `keep` rejects it: with three open, `popToFirst` closes
// two. Unlike in `pushAndRemoveUntil`, `keep` must not be empty.
void Navigator::popUntil(const RoutePredicate& keep) {
    while (canPop() && !keep(*current()))
        close(*current(), {}, ActiveRoute::Phase::closing);
    changed();
}

void Navigator::popToFirst() {
    popUntil([](const ActiveRoute&) { return false; });
}

ActiveRoute* Navigator::current() const {
    const std::vector<ActiveRoute*> open = routes();
    return open.empty() ? nullptr : open.back();
}

std::vector<ActiveRoute*> Navigator::routes() const {
    std::vector<ActiveRoute*> open;
    for (const auto& route : m_routes)
        if (route->isOpen())
            open.push_back(route.get());
    return open;
}

void Navigator::close(ActiveRoute& route, std::any result, ActiveRoute::Phase phase) {
    route.m_phase = phase;
    route.m_result.complete(std::move(result));
}

void Navigator::changed() {
    using Phase = ActiveRoute::Phase;
    const bool anyOpening = std::ranges::count(m_routes, Phase::opening, &ActiveRoute::m_phase) > 0;
    // A replaced route waits for as long as any route is opening. If its successor does not
    // animate in, it is dropped right away.
    std::erase_if(m_routes, [anyOpening](const auto& route) {
        return route->m_phase == Phase::gone || (route->m_phase == Phase::replaced && !anyOpening);
    });

    const std::vector<ActiveRoute*> open = routes();
    for (ActiveRoute* route : open)
        route->m_isFirst = route == open.front();
    // The copy keeps the routes alive, and the loop valid, while listeners push or close.
    for (const auto& route : std::vector(m_routes))
        if (std::exchange(route->m_wasCurrent, route->isCurrent()) != route->m_wasCurrent)
            route->notifyListeners();
    notifyListeners();
}

class PopScopeNode : public NodeOf<PopScope> {
    void update() override { setChild(props().child); }
    bool isComponent() const override { return true; }

    void mounted() override {
        auto& guards = route().m_guards;
        std::erase_if(guards, [](const auto& guard) { return !guard.first; });
        guards.emplace_back(this, [this] { return refuses(); });
    }

    // Not a mere question: it runs `onBlocked`, so it may be called only when closing was really
    // asked for.
    bool refuses() const {
        if (props().canPop || !isShown())
            return false;
        if (const Callback onBlocked = props().onBlocked)
            onBlocked();
        return true;
    }
};

NodePtr PopScope::createNode() const {
    return std::make_unique<PopScopeNode>();
}

StatePtr RouteAware::createState() const {
    return std::make_unique<RouteAwareState>();
}

// The theme is worked out before the push, while the page below is still the current route, and
// stays as it was then.
RouteResult showDialog(Context& context, Element dialog, bool dismissible) {
    return context.rootNavigator().push(
        dialogRoute(inThemeOf(context, std::move(dialog)), dismissible));
}

RouteResult showBottomSheet(Context& context, Element sheet, bool dismissible) {
    return context.rootNavigator().push(
        bottomSheetRoute(inThemeOf(context, std::move(sheet)), dismissible));
}

} // namespace quarn
