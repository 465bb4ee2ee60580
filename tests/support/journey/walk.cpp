#include "tests/support/journey/walk.h"

#include "app/provider/theme.h"
#include "intl_extractor/intl_localizations.h"
#include "tests/support/journey/message_kinds.h"
#include "ui/controls/snack_bar.h"
#include "ui/scroll/scroll_node.h"
#include "ui/tree/accessible_tree.h"
#include "ui/tree/root_widget.h"

#include <gtest/gtest.h>

namespace quarn::test {
namespace {

/// Whether `a` and `b` share more than the seam that rounding leaves between neighbours.
bool overlap(const QRectF& a, const QRectF& b) {
    const QRectF shared = a & b;
    return shared.width() >= 1 && shared.height() >= 1;
}

/// Whether `above` is painted after `below`, where neither holds the other.
bool paintsAbove(const Node& above, const Node& below) {
    std::vector<const Node*> up;
    for (const Node* node = &above; node; node = node->parentNode())
        up.push_back(node);
    const Node* child = &below;
    for (const Node* node = below.parentNode(); node; child = node, node = node->parentNode()) {
        const auto at = std::ranges::find(up, node);
        if (at == up.end())
            continue;
        if (at == up.begin())
            return false;
        const Node* ours = *std::prev(at);
        const auto& children = node->childNodes();
        const auto index = [&](const Node* wanted) {
            return std::ranges::find(children, wanted, &NodePtr::get) - children.begin();
        };
        return index(ours) > index(child);
    }
    return false;
}

/// What floats over the page in front: what covers (floating buttons, pinned headers, bars) and
/// any control painted over another. A surface such as a map is no control that they could hide.
struct Floats {
    std::vector<Node*> covers;
    std::vector<Node*> stops;
    /// The stops, and what takes a press at once.
    std::vector<Node*> usable;

    /// `bar` names a bar that covers too, however the kit marks it.
    explicit Floats(RootWidget& root, const QString& bar = {}) {
        root.topNode().visitReachable([this, &bar](Node& node) {
            if (node.blocksInput())
                return false;
            const auto described = node.accessibility();
            const bool isBar = !bar.isEmpty() && described && described->role == Role::alert &&
                               described->name == bar;
            if ((node.covers() || isBar) && !node.clippedRectInWindow().isEmpty())
                covers.push_back(&node);
            const bool isStop = node.isTabStop() && node.isFocusable() && !node.isSurface();
            if (isStop)
                stops.push_back(&node);
            if (isStop || (node.takesPressAtOnce() && !node.isSurface()))
                usable.push_back(&node);
            return true;
        });
    }

    /// The first of `kinds` that lies over `area` of `below`, if any.
    const Node* over(const Node& below, const QRectF& area,
                     std::initializer_list<const std::vector<Node*>*> kinds) const {
        for (const std::vector<Node*>* kind : kinds)
            for (const Node* each : *kind)
                if (!each->contains(below) && !below.contains(*each) && paintsAbove(*each, below) &&
                    overlap(each->clippedRectInWindow(), area))
                    return each;
        return nullptr;
    }
};

std::string describe(const Node& node) {
    const QRectF rect = node.rectInWindow();
    return (accessibleName(const_cast<Node&>(node)) +
            QString(" at %1,%2").arg(rect.left()).arg(rect.top()))
        .toStdString();
}

/// The height of a control's start: its first line.
constexpr double kStart = 16;
/// Enough for the controls of any page.
constexpr int kMostStops = 100;

} // namespace

Walk::Walk() {
    const QString variant = qEnvironmentVariable("QUARN_VARIANT");
    if (variant == "dark") {
        platform.darkMode.set(true);
    } else if (variant == "small") {
        app.resize(400, 350);
    } else if (variant == "large") {
        app.resize(1920, 1080);
    } else if (variant == "oled") {
        app.onStarted = [this] {
            app.stores().get<ThemePreferenceNotifier>().setThemePreference(AppThemeMode::darkOled);
        };
    } else if (variant == "dyslexic") {
        app.onStarted = [this] {
            app.stores().get<FontPreferenceNotifier>().setFontPreference(AppFont::dyslexic);
        };
    } else if (variant == "croatian") {
        backend.ask("PATCH v2/student/language", QJsonObject{{"language_id", "hr"}});
        app.onStarted = [] { IntlLocalizations::setLocale("hr"); };
        app.onStarted(); // For the texts that a walk names before the application runs.
    }
    // Each scroll view is noted in the first frame that shows it, as its page opens.
    app.onStarted = [this, started = app.onStarted] {
        if (started)
            started();
        app.root().frames().frameDone().listen(&m_listening, [this] {
            noteScrollViews();
            noteFocus();
        });
    };
}

void Walk::shot(const QString& name) {
    Journey::shot(name);
    SCOPED_TRACE(("on " + name).toStdString());
    checkHeirs();
    m_checking = true;
    checkCovers(name);
    checkUnderABar(name);
    checkMessagesSayWhatTheyAre(name);
    m_checking = false;
    noteFocus();
}

namespace {

/// The page or dialog that `node` lies on.
Node* pageOf(Node* node) {
    for (; node; node = node->parentNode())
        if (node->arrival())
            return node;
    return nullptr;
}

/// Whether the start of `node` shows, clear of what covers it.
bool startShows(const Node& node) {
    const QRectF rect = node.rectInWindow();
    const QRectF start(rect.topLeft(), QSizeF(rect.width(), std::min(rect.height(), kStart)));
    return node.visibleRectInWindow().contains(start.adjusted(0.5, 0.5, -0.5, -0.5));
}

bool holdsStop(Node& page) {
    bool found = false;
    page.visitReachable([&found](Node& node) {
        found = found || (node.isTabStop() && node.isFocusable());
        return !found && !node.blocksInput();
    });
    return found;
}

} // namespace

void Walk::noteFocus() {
    if (m_checking)
        return;
    Node* const focused = app.root().focus().focused();
    // The focus has been lost: its control has gone, or can no longer hold it.
    if (m_hadFocus && !focused)
        m_losses.push_back({m_focusPage, m_cameFrom, false});
    if (focused) {
        Node* const page = pageOf(focused);
        // Only where it comes straight from another page is it known where it must go back to.
        if (page != m_focusPage || !m_hadFocus)
            m_cameFrom = m_hadFocus ? m_focusPage : nullptr;
        m_focusPage = page;
    }
    m_hadFocus = focused != nullptr;
}

void Walk::checkHeirs() {
    Node* const focused = app.root().focus().focused();
    std::vector<Loss> kept;
    for (const Loss& loss : std::exchange(m_losses, {})) {
        // A page that lies behind another has given the focus to that; it must have it back
        // once it is in front again.
        if (loss.page && !loss.page->isReachable()) {
            kept.push_back({loss.page, nullptr, true});
            continue;
        }
        Node* const heirPage = loss.page         ? loss.page.data()
                               : loss.wasCovered ? nullptr
                               : loss.cameFrom && loss.cameFrom->isReachable()
                                   ? loss.cameFrom.data()
                                   : nullptr;
        if (!heirPage || !holdsStop(*heirPage))
            continue;
        // Whether it came into view is not known here: the walk may have scrolled since.
        if (!focused || !heirPage->contains(*focused))
            ADD_FAILURE() << "The focused control has gone, and nothing of its page has the focus: "
                          << (focused ? describe(*focused) : std::string("nothing"));
    }
    m_losses = std::move(kept);
}

void Walk::checkUnseenFocus(const std::vector<Node*>& stops) {
    // Some of those that a view can scroll wholly out of view: the first, one in the middle and
    // the last, so as to keep the walks short.
    std::vector<QPointer<Node>> tried;
    for (Node* stop : stops) {
        auto* view = stop->ancestor<ScrollNode>();
        if (view && view->isVertical() && view->metrics().maxOffset > 0 && !stop->hostedWidget())
            tried.emplace_back(stop);
    }
    if (tried.size() > 3)
        tried = {tried.front(), tried[tried.size() / 2], tried.back()};
    FocusManager& focus = app.root().focus();
    for (const QPointer<Node>& stop : tried) {
        if (!stop || !stop->isReachable())
            continue;
        focus.setShowsFocus(true);
        focus.setFocus(stop);
        stop->ensureVisible({}, false);
        app.settle();
        // Away from it, as the wheel takes it: down past it, or else up.
        if (!stop)
            continue;
        const QPointer<ScrollNode> view = stop->ancestor<ScrollNode>();
        if (!view)
            continue;
        const ScrollMetrics at = view->metrics();
        const double length = stop->size().height();
        for (const double offset :
             {at.offset + at.viewport + length, at.offset - at.viewport - length}) {
            if (!view || !stop)
                break;
            view->scrollTo(offset);
            app.settle();
            if (stop && stop->visibleRectInWindow().isEmpty())
                break;
        }
        if (!stop || !stop->visibleRectInWindow().isEmpty())
            continue;
        const std::string name = describe(*stop);
        app.press(Qt::Key_Return);
        if (focus.focused() != stop)
            ADD_FAILURE() << "Enter at " << name << ", scrolled out of view, moved the focus to "
                          << (focus.focused() ? describe(*focus.focused()) : "nothing");
        else if (!startShows(*stop))
            ADD_FAILURE() << "Enter at " << name << ", scrolled out of view, did not show it";
    }
}

void Walk::checkUnderABar(const QString& name) {
    RootWidget& root = app.root();
    Node* pages = root.topNode().firstChild();
    if (!pages)
        return;
    std::vector<std::pair<QPointer<ScrollNode>, double>> offsets;
    root.topNode().visitReachable([&](Node& node) {
        if (auto* view = dynamic_cast<ScrollNode*>(&node))
            offsets.emplace_back(view, view->metrics().offset);
        return true;
    });
    // The tallest bar there is, with a text longer than its share of the window and an action,
    // over whatever the walk has reached; it goes at once with its owner, without sliding away.
    auto owner = std::make_unique<QObject>();
    m_bar = intl("Der Speicher für noch nicht gesendete Änderungen ist voll. Was du ohne "
                 "Verbindung änderst, geht verloren, bis wieder gesendet werden konnte.");
    showSnackBar(*pages, {.kind = MessageKind::notice,
                          .content = Wording::fixed(m_bar),
                          .actionLabel = "Verstanden",
                          .duration = SnackBar::untilClosed,
                          .owner = owner.get()});
    app.settle();
    // The page keeps out of its band: as it lies now, nothing usable is beneath the bar, at
    // every size of the window.
    // A view counts as opened as it lies now, with one exception: where the band's coming
    // scrolled it to keep the focus in view, what passes under its header at the top is
    // scrolled, as on any page.
    const auto firstOffsets = std::exchange(m_firstOffsets, {});
    for (const auto& [view, offset] : offsets)
        if (view && std::abs(view->metrics().offset - offset) >= 1)
            m_scrolledByBar.emplace_back(view);
    if (const QString folder = qEnvironmentVariable("QUARN_SHOTS"); !folder.isEmpty())
        app.saveScreenshot(folder + '/' + name + "_under_a_bar.png");
    checkCovers(name + " under a bar");
    m_scrolledByBar.clear();
    m_firstOffsets = firstOffsets;
    m_bar.clear();
    owner.reset();
    app.settle();
    for (const auto& [view, offset] : offsets)
        if (view)
            view->scrollTo(offset);
    app.settle();
}

void Walk::noteScrollViews() {
    app.root().topNode().visitReachable([this](Node& node) {
        auto* view = dynamic_cast<ScrollNode*>(&node);
        if (view && std::ranges::find(m_firstOffsets, view, [](const auto& each) {
                        return each.first.data();
                    }) == m_firstOffsets.end())
            m_firstOffsets.emplace_back(view, view->metrics().offset);
        return true;
    });
}

bool Walk::isAsOpened(const Node& node) const {
    for (auto* view = node.ancestor<ScrollNode>(); view; view = view->ancestor<ScrollNode>()) {
        const auto seen = std::ranges::find(m_firstOffsets, view,
                                            [](const auto& each) { return each.first.data(); });
        if (seen != m_firstOffsets.end() && std::abs(seen->second - view->metrics().offset) >= 1)
            return false;
    }
    return true;
}

bool Walk::passesUnderItsHeader(const Node& stop, const Node& above) const {
    const auto* view = stop.ancestor<ScrollNode>();
    if (!view || std::ranges::none_of(m_scrolledByBar, [view](const QPointer<ScrollNode>& each) {
            return each.data() == view;
        }))
        return false;
    const QRectF header = above.clippedRectInWindow();
    return header.top() <= view->clippedRectInWindow().top() + 1 &&
           header.bottom() < stop.clippedRectInWindow().bottom();
}

void Walk::checkCovers(const QString& name) {
    SCOPED_TRACE(("on " + name).toStdString());
    RootWidget& root = app.root();
    std::erase_if(m_firstOffsets, [](const auto& each) { return !each.first; });
    noteScrollViews();
    const Floats floats(root, m_bar);
    // As the page has opened, nothing usable lies under what floats over it.
    for (Node* stop : floats.usable) {
        const QRectF shown = stop->clippedRectInWindow();
        if (isAsOpened(*stop) && !shown.isEmpty())
            if (const Node* above = floats.over(*stop, shown, {&floats.covers, &floats.stops});
                above && !passesUnderItsHeader(*stop, *above))
                ADD_FAILURE() << describe(*stop) << " lies under " << describe(*above);
    }

    // Tab through the page, and then put back the focus and the scroll positions.
    FocusManager& focus = root.focus();
    const QPointer<Node> focused = focus.focused();
    const bool shown = focus.showsFocus();
    std::vector<std::pair<QPointer<ScrollNode>, double>> offsets;
    root.topNode().visitReachable([&](Node& node) {
        if (auto* view = dynamic_cast<ScrollNode*>(&node))
            offsets.emplace_back(view, view->metrics().offset);
        return true;
    });
    // Once round, as far as the first control it reached, unless there are too many.
    const int steps = std::min<int>(2 * std::ssize(floats.stops), kMostStops);
    std::vector<QPointer<Node>> reached;
    bool isRound = false;
    // Those that show whole as it begins. Into a list Tab goes where the list is in view, and a
    // row cut off at its edge may be left to Shift+Tab.
    std::vector<QPointer<Node>> atStart;
    for (Node* stop : floats.stops)
        if (!stop->clippedRectInWindow().isEmpty() &&
            stop->visibleRectInWindow().height() >= stop->rectInWindow().height() - 0.5)
            atStart.emplace_back(stop);
    for (int step = 0; step < steps && !isRound; ++step) {
        app.press(Qt::Key_Tab);
        Node* now = focus.focused();
        if (!now)
            continue;
        isRound = !reached.empty() && reached.front() == now;
        reached.emplace_back(now);
        const QRectF rect = now->rectInWindow();
        const QRectF start(rect.topLeft(), QSizeF(rect.width(), std::min(rect.height(), kStart)));
        const QRectF inView = now->clippedRectInWindow();
        EXPECT_TRUE(inView.contains(start.adjusted(0.5, 0.5, -0.5, -0.5)))
            << "Tab shows the start of " << describe(*now) << " only in " << inView.top() << " to "
            << inView.bottom();
        // Whole, where it fits into the band of its list that nothing covers.
        const auto* list = now->ancestor<ScrollNode>();
        while (list && !list->isVertical())
            list = list->ancestor<ScrollNode>();
        if (list && rect.height() <= list->clearLength(rect) && inView.height() < rect.height() - 1)
            ADD_FAILURE() << "Tab shows " << describe(*now) << " only in " << inView.top() << " to "
                          << inView.bottom() << ", though it fits";
        // Its start clear of any other control, and all that shows of it clear of what covers,
        // however long it is.
        const Floats after(root, m_bar);
        if (const Node* above = after.over(*now, start, {&after.stops}))
            ADD_FAILURE() << "Tab leaves the start of " << describe(*now) << " under "
                          << describe(*above);
        if (const Node* above = after.over(*now, inView, {&after.covers}))
            ADD_FAILURE() << "Tab leaves " << describe(*now) << " in " << inView.top() << " to "
                          << inView.bottom() << " under " << describe(*above);
        // What Tab has brought in, as a floating button that gave way, covers nothing usable.
        for (const Node* cover : after.covers) {
            if (!cover->contains(*now) || !cover->coverEdges().testFlag(Qt::BottomEdge) ||
                cover->coverEdges().testFlag(Qt::TopEdge))
                continue;
            for (const Node* below : after.usable)
                if (!cover->contains(*below) &&
                    overlap(below->clippedRectInWindow(), cover->clippedRectInWindow()) &&
                    paintsAbove(*cover, *below))
                    ADD_FAILURE() << "Tab brings " << describe(*now) << " over "
                                  << describe(*below);
        }
    }
    // A tour of them all reaches each of those.
    if (isRound)
        for (const QPointer<Node>& stop : atStart)
            if (stop && std::ranges::find(reached, stop) == reached.end() && stop->isReachable())
                ADD_FAILURE() << "Tab never reaches " << describe(*stop);
    // Those of now: the tour of Tab may have built rows of lists and dropped others.
    checkUnseenFocus(Floats(root).stops);
    for (const auto& [view, offset] : offsets)
        if (view)
            view->scrollTo(offset);
    focus.setFocus(focused);
    focus.setShowsFocus(shown);
    app.settle();
}

} // namespace quarn::test
