/*
 * Picks random actions, carries them out through the application's test driver and notes each as a
 * line of text. act() draws one action by weight; findWayBack() repeats mending, typing, Escape
 * and taps until the first page is free again. Both choose controls from targets(), which walks
 * the accessible tree for what a click would reach now. Every choice comes from the one generator,
 * so adding, dropping or reordering a draw changes all later steps of a seed.
 */
#include "tests/journeys/robustness/random_user.h"

#include "app/navigator/app_navigator.h"
#include "intl_extractor/intl.h"
#include "tests/support/waiting.h"
#include "ui/navigation/navigator.h"
#include "ui/tree/accessible_tree.h"

#include <QKeySequence>

namespace quarn::test {
namespace {

constexpr int kTriesToGetBack = 150;

QString describe(QPointF point) {
    return QString("%1,%2").arg(point.x()).arg(point.y());
}

} // namespace

RandomUser::RandomUser(App& app, StandIn& backend, FakePlatform& platform, unsigned seed)
    : m_app(app), m_backend(backend), m_platform(platform), m_random(seed) {}

void RandomUser::act() {
    // The percentages must add up to 100: with less, some rolls would do nothing, and with more,
    // the last entries would lose their share. Mending is likelier than breaking, 5 to 3, so that
    // the network does not stay broken for most of a walk.
    static constexpr std::pair<int, void (RandomUser::*)()> kPercentages[] = {
        {48, &RandomUser::tapControl}, {2, &RandomUser::holdControl},
        {4, &RandomUser::tapAnywhere}, {18, &RandomUser::pressKey},
        {4, &RandomUser::typeWord},    {6, &RandomUser::scroll},
        {3, &RandomUser::drag},        {2, &RandomUser::resizeWindow},
        {3, &RandomUser::wait},        {3, &RandomUser::breakNetwork},
        {5, &RandomUser::mendNetwork}, {2, &RandomUser::openNotification},
    };
    // Each entry takes its share off the roll until it falls below zero. A roll of 51 becomes 3
    // after tapControl and 1 after holdControl, then -3, which selects tapAnywhere.
    int roll = below(100);
    for (const auto& [percent, action] : kPercentages) {
        roll -= percent;
        if (roll < 0) {
            (this->*action)();
            break;
        }
    }
    // Now and then the next step overtakes the answers to this one.
    if (below(4) > 0)
        m_app.waitForAnswers();
    processEvents();
}

bool RandomUser::findWayBack() {
    // Comes first, since pages that wait for answers could otherwise stay as they are through all
    // attempts.
    mendNetwork();
    m_app.resize(1280, 720);
    // Each attempt moves the time on by 5 seconds, so 150 of them give the application 750 seconds
    // to come free.
    for (int attempt = 0; attempt < kTriesToGetBack; ++attempt) {
        m_app.waitForAnswers().advance(5s).settle();
        const bool isCovered = AppNavigator::navigator().canPop() || shows(Role::menu);
        if (!isCovered && !targets().empty())
            return true;
        // Not every time: a form that answers Return with a message would otherwise bring it
        // back before each Escape, and the way back would never be tried.
        const Node* focused = m_app.root().focus().focused();
        // Control and A select what the field holds, so that the password replaces it instead of
        // being added to it.
        if (focused && focused->hostedWidget() && below(2) == 0)
            m_app.press(Qt::CTRL | Qt::Key_A).type(StandIn::adminPassword).press(Qt::Key_Return);
        if (below(2) == 0)
            m_app.press(Qt::Key_Escape);
        else
            tapControl();
    }
    return false;
}

void RandomUser::tapControl() {
    const std::vector<Target> all = targets();
    if (all.empty())
        return;
    const Target& target = anyOf(all);
    note("tap " + target.name);
    m_app.tapAt(target.point);
    // A tapped text field gets a word at once, in addition to the words that act() types wherever
    // the focus happens to be.
    if (target.role == Role::textField)
        typeWord();
}

void RandomUser::holdControl() {
    const std::vector<Target> all = targets();
    if (all.empty())
        return;
    const Target& target = anyOf(all);
    note("hold " + target.name);
    m_app.pointerDown(target.point).advance(600ms).pointerUp();
}

void RandomUser::tapAnywhere() {
    const QPointF point = anyPoint();
    const bool isRight = below(3) == 0;
    note((isRight ? "right-click at " : "click at ") + describe(point));
    m_app.tapAt(point, isRight ? Qt::RightButton : Qt::LeftButton);
}

void RandomUser::openNotification() {
    static constexpr const char* kTypes[] = {"learn_reminder", "chat"};
    // Drawn before the check below, so that a missing handler does not shift the random numbers of
    // later steps.
    const char* type = anyOf(kTypes);
    if (!m_platform.push.onMessage)
        return;
    note(QString("open a notification of type ") + type);
    m_platform.push.onMessage(PushMessaging::Arrival::opened, {{"type", type}});
}

void RandomUser::pressKey() {
    // Return, Escape and Tab stand here twice: each has 2 chances in 20, the other keys 1 in 20.
    static constexpr QKeyCombination kKeys[] = {
        Qt::Key_Return, Qt::Key_Return, Qt::Key_Escape, Qt::Key_Escape,   Qt::Key_Tab,
        Qt::Key_Tab,    Qt::Key_Space,  Qt::Key_Left,   Qt::Key_Right,    Qt::Key_Up,
        Qt::Key_Down,   Qt::Key_End,    Qt::Key_Home,   Qt::Key_PageDown, Qt::Key_Backspace,
        Qt::Key_A,      Qt::Key_2,      Qt::Key_F5,     Qt::Key_Backtab,  Qt::CTRL | Qt::Key_A,
    };
    const QKeyCombination key = anyOf(kKeys);
    note("press " + QKeySequence(key).toString());
    m_app.press(key);
}

void RandomUser::typeWord() {
    static const QString kWords[] = {
        "e",
        "0",
        "120",
        "-1",
        "99999999999999999999",
        "Straße 🚗",
        "<b>'%1\\",
        "14.05.2008\n",
        QString(StandIn::adminPassword) + '\n',
        QString(StandIn::learnerTicket) + '\n',
    };
    const QString& word = anyOf(kWords);
    // Only the note is trimmed, to keep it on one line. The line break at the end of some words
    // still reaches the application.
    note("type " + word.trimmed());
    m_app.type(word);
}

void RandomUser::scroll() {
    const QPointF point = anyPoint();
    // Gives -5 to 10, so the two directions are not equally likely, and 0 is possible.
    const int notches = below(16) - 5;
    note(QString("scroll %1 at %2").arg(notches).arg(describe(point)));
    m_app.wheel(point, notches);
}

void RandomUser::drag() {
    const QPointF from = anyPoint();
    const QPointF to = anyPoint();
    note("drag from " + describe(from) + " to " + describe(to));
    // The driver takes the way, not the end point: from 100,200 to 150,180 is passed as 50,-20.
    m_app.drag(from, to - from);
}

void RandomUser::resizeWindow() {
    static constexpr QSize kSizes[] = {
        {400, 350}, {600, 900}, {900, 600}, {1280, 720}, {1920, 1080}};
    const QSize size = anyOf(kSizes);
    note(QString("resize to %1 × %2").arg(size.width()).arg(size.height()));
    m_app.resize(size.width(), size.height());
}

void RandomUser::wait() {
    static constexpr Milliseconds kPauses[] = {300ms, 2s, 6s, 40s};
    const Milliseconds pause = anyOf(kPauses);
    note(QString("wait %1 ms").arg(pause.count()));
    m_app.advance(pause).settle();
}

void RandomUser::breakNetwork() {
    static constexpr int kStatuses[] = {400, 403, 404, 500, 503};
    // Drawn on every call, even if the fault picked below has no use for a status.
    const int status = anyOf(kStatuses);
    const std::pair<QString, Callback> faults[] = {
        {"delay the answers", [&] { m_backend.hold("*"); }},
        {"drop the requests", [&] { m_backend.drop("*"); }},
        {"lose the answers", [&] { m_backend.loseReply("*"); }},
        {"go offline", [&] { m_backend.goOffline(); }},
        {"trickle the answers", [&] { m_backend.inject("*", {.trickle = 5s}); }},
        {QString("answer %1").arg(status), [&] { m_backend.fail("*", status, 3); }},
    };
    const auto& [name, strike] = anyOf(faults);
    note(name);
    strike();
}

void RandomUser::mendNetwork() {
    note("mend the network");
    m_backend.heal();
}

std::vector<RandomUser::Target> RandomUser::targets() const {
    const QStringList windowButtons{intl("Minimieren"), intl("Maximieren"),
                                    intl("Wiederherstellen")};
    // Settling first matters, because the rectangles read below must be those of the finished
    // layout.
    RootWidget& root = m_app.settle().root();
    std::vector<Target> found;
    root.topNode().visitReachable([&](Node& node) {
        // A node that hosts a widget counts as an enabled text field, without asking for its own
        // accessibility.
        const auto info =
            node.hostedWidget() ? Accessibility{Role::textField} : node.accessibility();
        // Relies on the order of Role: all roles up to slider count as clickable, and textField is
        // let in by name. A role inserted before slider becomes a target as well.
        if (!info || !info->enabled || (info->role > Role::slider && info->role != Role::textField))
            return true;
        // The click goes to the middle of the visible part. Of a button 40 high with its lower 30
        // scrolled away, that is 5 below its top, where the middle of the whole would miss.
        const QRectF visible = node.visibleRectInWindow() & QRectF(root.rect());
        const std::vector<Node*> hit = root.nodesAt(visible.center());
        const QString name = accessibleName(node).simplified();
        // The second test catches whatever touches the window's upper right corner, whatever its
        // name: at a width of 1280, anything that starts above 1 and ends beyond 1279.
        const bool isWindowButton = windowButtons.contains(name) ||
                                    (visible.top() < 1 && visible.right() > root.width() - 1);
        // The first node hit at that point must lie within this one, otherwise something else
        // covers the control and would get the click.
        if (!visible.isEmpty() && !hit.empty() && node.contains(*hit.front()) &&
            !node.isInputBlocked() && !isWindowButton)
            found.push_back({name.left(60), visible.center(), info->role});
        return true;
    });
    return found;
}

bool RandomUser::shows(Role role) const {
    bool found = false;
    m_app.root().topNode().visitReachable([&](Node& node) {
        const auto info = node.accessibility();
        // Once true it stays true, whatever nodes the visit still passes.
        found = found || (info && info->role == role);
        return !found;
    });
    return found;
}

QPointF RandomUser::anyPoint() {
    // Below the window's buttons, which would minimise it.
    constexpr int kCaption = 48;
    const QSize window = m_app.root().size();
    // The braces fix the order of the draws, x before y. A window of 400 × 350 gives x from 0 to
    // 399 and y from 48 to 349; the height must be above 48, as in all sizes used here.
    return {double(below(window.width())), double(kCaption + below(window.height() - kCaption))};
}

} // namespace quarn::test
