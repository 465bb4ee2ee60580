#pragma once

#include "core/notifier.h"
#include "core/task.h"
#include "ui/navigation/route.h"
#include "ui/tree/component.h"

#include <any>

namespace quarn {

/// A route that is on a navigator; `Context::route()` gives the one that an element lies on. It
/// notifies whenever it comes to the front or leaves it.
class ActiveRoute : public Notifier {
public:
    const Route& settings() const { return m_settings; }
    /// Whether it is the frontmost route of its navigator, or the hindmost.
    bool isCurrent() const;
    bool isFirst() const { return m_isFirst; }
    bool isOpen() const { return m_phase == Phase::opening || m_phase == Phase::open; }
    /// Where the page begins, below what the navigator puts around it; null while not shown.
    const Context* page() const { return m_page; }

    /// Closes this very route, whatever lies above it by now; does nothing the second time. After
    /// a `co_await` this is safer than `pop`.
    void close(std::any result = {});

private:
    friend class Navigator;
    friend class NavigatorNode;
    friend class PopScopeNode;
    friend class RouteNode;
    friend class RoutePageNode;

    /// A replaced route stays in sight until the one that takes its place has opened.
    enum class Phase { opening, open, closing, replaced, gone };

    Route m_settings;
    QPointer<Navigator> m_navigator;
    Phase m_phase = Phase::opening;
    /// Pushed in answer to a click, rather than to a key or by itself.
    bool m_openedByPointer = false;
    bool m_isFirst = false;
    bool m_wasCurrent = true;
    Completer<std::any> m_result;
    QPointer<const Context> m_page;
    /// Each returns true if it keeps the route from closing, for as long as its owner lives.
    std::vector<std::pair<QPointer<QObject>, std::function<bool()>>> m_guards;
};

/// The end of a route. Await it, or don't.
struct RouteResult {
    Task<std::any> task;

    auto operator co_await() const { return task.operator co_await(); }
};

/// What the route was closed with, if that is a `T`.
template <class T>
Task<std::optional<T>> resultAs(RouteResult closed) {
    const std::any result = co_await closed;
    const T* value = std::any_cast<T>(&result);
    co_return value ? std::optional<T>(*value) : std::nullopt;
}

/// A stack of pages and dialogs, shown by a `NavigatorHost`. It notifies when the stack changes.
///
///     navigator().push(CarScreen{car});
///     if (const auto name = co_await navigator().push<QString>(NameScreen{})) …
class Navigator : public Notifier {
public:
    using RoutePredicate = std::function<bool(const ActiveRoute&)>;

    RouteResult push(Route route);
    RouteResult push(Element page) { return push(Route{std::move(page)}); }
    template <class T, class Page>
    Task<std::optional<T>> push(Page page) {
        return resultAs<T>(push(std::move(page)));
    }
    /// Puts `route` in the place of the current one.
    RouteResult pushReplacement(Route route);
    /// Puts `route` in the place of all routes above the foremost that `keep` accepts; by default
    /// in the place of all.
    RouteResult pushAndRemoveUntil(Route route, const RoutePredicate& keep = {});

    /// Closes the current route, unless it is the only one, without asking any `PopScope`.
    void pop(std::any result = {});
    /// What Escape and the back button do: closes the current route unless it refuses. False if
    /// there was nothing to close or to ask.
    bool maybePop();
    void popUntil(const RoutePredicate& keep);
    void popToFirst();

    bool canPop() const { return routes().size() > 1; }
    ActiveRoute* current() const;
    /// The open routes, from back to front.
    std::vector<ActiveRoute*> routes() const;

private:
    friend class ActiveRoute;
    friend class NavigatorNode;
    friend class RouteNode;

    void close(ActiveRoute& route, std::any result, ActiveRoute::Phase phase);
    void changed();

    std::vector<std::shared_ptr<ActiveRoute>> m_routes;
};

/// Shows a navigator, and is the `navigator()` of all on its pages. Hosts can be nested.
struct NavigatorHost {
    /// The first page, unless the navigator already has one.
    Element home;
    /// To steer it from outside; by default it has one of its own.
    Navigator* navigator = nullptr;

    NodePtr createNode() const;
};

/// Lets the page around it refuse to be closed by the user. `pop` and `close` still close it.
struct PopScope {
    bool canPop = false;
    /// Runs in place of closing, for example to ask first.
    Callback onBlocked;
    Element child;

    NodePtr createNode() const;
};

/// Tells when another route covers the one around it, and when that is in front again.
struct RouteAware {
    Callback onCovered;
    Callback onUncovered;
    Element child;

    StatePtr createState() const;
};

/// Open over the whole window, on the root navigator: close them with `rootNavigator().pop(…)`.
RouteResult showDialog(Context& context, Element dialog, bool dismissible = true);
RouteResult showBottomSheet(Context& context, Element sheet, bool dismissible = true);

template <class T>
Task<std::optional<T>> showDialog(Context& context, Element dialog, bool dismissible = true) {
    return resultAs<T>(showDialog(context, std::move(dialog), dismissible));
}

template <class T>
Task<std::optional<T>> showBottomSheet(Context& context, Element sheet, bool dismissible = true) {
    return resultAs<T>(showBottomSheet(context, std::move(sheet), dismissible));
}

} // namespace quarn
