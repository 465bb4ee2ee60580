/*
 * Operates a window as a user would and reads back what it shows. Nodes are found by their
 * accessible names, turned into points in the window, and reached by mouse, wheel and key events
 * sent to the root or to the focused widget. Animations run on the manual clock, which settle()
 * moves frame by frame, while answers from outside are awaited in real time by waitUntil(). Most
 * actions end in settle(), so the next step meets a screen at rest. When something is missing,
 * fail() throws a DriverError that lists the texts on the screen.
 */
#include "tests/support/driver/driver.h"

#include "tests/support/waiting.h"
#include "ui/scroll/scroll_node.h"
#include "ui/theme/colors.h"
#include "ui/tree/accessible_tree.h"

#include <QApplication>
#include <QBackingStore>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <QTest>

#include <functional>
#include <map>
#include <optional>

namespace quarn::test {
namespace {

// The step in which settle() moves the clock. With the limit below, it takes at most 188 steps.
constexpr Milliseconds kFrame = 16ms;
/// An animation that is longer than this is a countdown rather than a transition.
constexpr Milliseconds kLongestSettling = 3s;
/// In real time.
constexpr Milliseconds kLongestAnswer = 3s;

RootWidget& rootIn(QWidget& window) {
    // findChildren() leaves out the window itself, which may be the root, so it is added at the
    // end.
    for (QWidget* widget : window.findChildren<QWidget*>() + QList{&window})
        if (auto* root = dynamic_cast<RootWidget*>(widget))
            return *root;
    throw DriverError("The window holds no RootWidget");
}

QString nameOf(Node& node) {
    return node.hostedWidget() ? node.hostedWidget()->accessibleName() : accessibleName(node);
}

QString valueOf(QWidget& widget) {
    // Line edits have a "text" property and Qt's text edits a "plainText" one. A widget with
    // neither gives an empty string.
    const QVariant text = widget.property("text");
    return (text.isValid() ? text : widget.property("plainText")).toString();
}

bool isPressable(const Node& node) {
    const auto info = node.accessibility();
    // This relies on the order of the Role values: those up to slider count as pressable. Where a
    // new role is inserted decides how it is treated here.
    return node.hostedWidget() || (info && info->role <= Role::slider);
}

// The search begins at the node itself. If nothing around it can be pressed, the node comes back
// unchanged, so callers have to ask isPressable() again.
Node& controlAround(Node& node) {
    for (Node* above = &node; above; above = above->parentNode())
        if (isPressable(*above))
            return *above;
    return node;
}

} // namespace

Driver::Driver(QWidget& window, ManualClock& clock)
    : m_window(window), m_root(rootIn(window)), m_clock(clock) {
    m_window.show();
    m_window.activateWindow();
    waitUntil([this] { return m_window.isActiveWindow(); }, "the window to become active");
}

void Driver::pump() {
    // A task that goes on may post further events, and so may the frame that it causes.
    for (int round = 0; round < 4; ++round) {
        // Events go first, so that the frame already shows what they changed. The fixed number of
        // rounds keeps work that posts itself again from hanging the test.
        QCoreApplication::sendPostedEvents();
        m_root.frames().flush();
    }
}

Driver& Driver::settle() {
    pump();
    for (auto spent = 0ms; m_root.frames().isAnimating() && spent < kLongestSettling;
         spent += kFrame) {
        m_clock.advance(kFrame);
        pump();
    }
    return *this;
}

Driver& Driver::advance(Milliseconds duration) {
    // Work that is still pending must start its timers before the clock jumps, or they would count
    // from the later time.
    pump();
    m_clock.advance(duration);
    pump();
    return *this;
}

// While answers are awaited, this only pumps and leaves the clock alone. Once the condition holds,
// no answer is awaited or the patience has run out, it lets the animations finish and asks again,
// so a condition that was true only in passing does not count.
Driver& Driver::waitUntil(const std::function<bool()>& condition, const QString& what) {
    QDeadlineTimer patience(kLongestAnswer);
    const auto isMet = [&] {
        // On a slow machine, a spinner would else drive the clock past the requests' time-outs.
        if (awaitsAnswers() && !patience.hasExpired() && (pump(), !condition()))
            return false;
        settle();
        // Starts anew after settling, so that the real time spent on the animations is not taken
        // from the next wait.
        patience.setRemainingTime(kLongestAnswer);
        return condition();
    };
    if (!test::waitUntil(isMet))
        fail("Waited in vain for " + what);
    return *this;
}

Driver& Driver::waitFor(const QString& name) {
    find(name);
    return *this;
}

Driver& Driver::waitUntilGone(const QString& name) {
    return waitUntil([&] { return !sees(name); }, '"' + name + "\" to go");
}

// Gives the nodes whose whole name fits, or, if there are none, those that contain it. With "Save"
// and "Save as" on the screen, "Save" finds the first alone; without the first, it finds "Save
// as".
std::vector<Node*> Driver::matches(const QString& name, bool fieldsOnly) {
    pump();
    std::vector<Node*> exact;
    std::vector<Node*> partial;
    m_root.topNode().visitReachable([&](Node& node) {
        const QString own = fieldsOnly && !node.hostedWidget() ? QString() : nameOf(node);
        if (own.isEmpty() || !own.contains(name))
            return true;
        // A control named by its texts, or a dialog by its title, is no second match.
        std::vector<Node*>& found = own == name ? exact : partial;
        // A node inside the last match replaces it, so a button "Save" around a text "Save" counts
        // once, as the text.
        if (!found.empty() && found.back()->contains(node))
            found.pop_back();
        found.push_back(&node);
        return true;
    });
    return exact.empty() ? partial : exact;
}

Node& Driver::find(const QString& name, int nth) {
    // nth counts from 0, so an nth of 1 waits until there are two matches.
    waitUntil([&] { return std::ssize(matches(name)) > nth; }, '"' + name + '"');
    return *matches(name)[nth];
}

std::optional<QPointF> Driver::reachablePoint(Node& node, const QString& name) {
    // Scrolling and pumping may rebuild the tree and delete the node; the guarded pointer notices
    // that.
    const QPointer<Node> alive = &node;
    node.ensureVisible({}, false);
    pump();
    if (!alive || node.isInputBlocked() ||
        !controlAround(node).accessibility().value_or(Accessibility{}).enabled)
        return {};
    const QPointF point = node.transformTo(nullptr).map(node.pointOf(name));
    const std::vector<Node*> path = m_root.nodesAt(point);
    // The press arrives if the node hit is the wanted one, lies around it, or belongs to the same
    // control, such as an icon beside the label. Anything else covers it.
    const bool reaches = !path.empty() && (path.front()->contains(node) ||
                                           controlAround(node).contains(*path.front()));
    // A text outside any control gets its point even when covered, since there is no control that
    // the press would have to reach.
    return reaches || !isPressable(controlAround(node)) ? std::optional(point) : std::nullopt;
}

QPointF Driver::aimAt(const QString& name, int nth, bool fieldsOnly) {
    std::optional<QPointF> point;
    const auto ready = [&] {
        std::vector<Node*> found = matches(name, fieldsOnly);
        // A title often repeats the label of the button below it.
        const auto isMere = [](Node* node) { return !isPressable(controlAround(*node)); };
        // Mere texts are dropped only if a pressable match remains. With a title "Delete" above a
        // button "Delete", nth 0 is the button; with the title alone, it is the title.
        if (!std::ranges::all_of(found, isMere))
            std::erase_if(found, isMere);
        point = std::ssize(found) > nth ? reachablePoint(*found[nth], name) : std::nullopt;
        return point.has_value();
    };
    waitUntil(ready, '"' + name + "\" to be there, enabled and uncovered");
    return *point;
}

Driver& Driver::tap(const QString& name, int nth) {
    return tapAt(aimAt(name, nth));
}

Driver& Driver::tapAtOnce(const QString& name, int nth) {
    // The free function is meant here, not the member: it does not settle, so the tap can land in
    // the middle of a transition. Nor is it checked whether the node is enabled or uncovered.
    if (!test::waitUntil([&] { return std::ssize(matches(name)) > nth; }))
        fail("Waited in vain for \"" + name + '"');
    Node& node = *matches(name)[nth];
    return tapAt(node.transformTo(nullptr).map(node.pointOf(name)));
}

Driver& Driver::longPress(const QString& name, int nth) {
    return pointerDown(aimAt(name, nth)).advance(600ms).pointerUp();
}

Driver& Driver::hover(const QString& name, int nth) {
    find(name, nth).ensureVisible({}, false);
    // No leave event follows, so the pointer stays on the control until the next release.
    return pointerMove(rectOf(name, nth).center()).settle();
}

Driver& Driver::tapAt(QPointF position, Qt::MouseButton button) {
    return pointerDown(position, button).pointerUp();
}

Driver& Driver::drag(QPointF from, QPointF by) {
    constexpr int kSteps = 8;
    pointerDown(from);
    // Goes in equal steps and ends exactly at the target: a drag by 80 pixels moves 10 at a time.
    for (int step = 1; step <= kSteps; ++step)
        pointerMove(from + by * step / kSteps);
    return pointerUp();
}

Driver& Driver::pointerDown(QPointF position, Qt::MouseButton button) {
    pointerMove(position);
    // Set after the move, which therefore reports no held button. The moves from here to the
    // release report this one.
    m_button = button;
    sendMouse(QEvent::MouseButtonPress, button);
    return *this;
}

Driver& Driver::pointerMove(QPointF position) {
    m_pointer = position;
    sendMouse(QEvent::MouseMove, Qt::NoButton);
    return *this;
}

Driver& Driver::pointerUp() {
    // The exchange clears m_button before the event is made, because a release must no longer list
    // its own button among those held.
    sendMouse(QEvent::MouseButtonRelease, std::exchange(m_button, Qt::NoButton));
    // A mouse left lying on a control would put tints and tooltips into later steps.
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&m_root, &leave);
    return settle();
}

void Driver::sendMouse(QEvent::Type type, Qt::MouseButton button) {
    pump();
    QMouseEvent event(type, m_pointer, m_root.mapToGlobal(m_pointer), button, m_button, {});
    QApplication::sendEvent(&m_root, &event);
    pump();
}

Driver& Driver::wheel(QPointF position, int steps) {
    // Positive steps scroll down: Qt counts 120 for a step and takes negative values as downward,
    // so 2 steps send -240.
    QWheelEvent event(position, m_root.mapToGlobal(position), {},
                      {0, -steps * QWheelEvent::DefaultDeltasPerStep}, {}, {}, Qt::NoScrollPhase,
                      false);
    QApplication::sendEvent(&m_root, &event);
    return settle();
}

Driver& Driver::scrollTo(const QString& name) {
    settle();
    // Scrolling may rebuild the tree, so the views are held by pointers that turn null when their
    // view is deleted.
    std::vector<QPointer<ScrollNode>> views;
    m_root.topNode().visitReachable([&](Node& node) {
        if (auto* view = dynamic_cast<ScrollNode*>(&node))
            views.emplace_back(view);
        return true;
    });
    for (const QPointer<ScrollNode>& view : views) {
        for (double offset = 0; !sees(name) && view;) {
            view->scrollTo(offset);
            pump();
            if (view->metrics().isAtEnd())
                break;
            // Moves on by one viewport, 0, 600, 1200 for a height of 600. The minimum of 1 keeps
            // the loop moving when the viewport has no height.
            offset = view->metrics().offset + std::max(1.0, view->metrics().viewport);
        }
    }
    find(name).ensureVisible({}, false);
    return settle();
}

QWidget& Driver::keyboardTarget() const {
    return m_window.focusWidget() ? *m_window.focusWidget() : m_root;
}

Driver& Driver::type(const QString& text) {
    // Split by code points, so that a character which takes two QChars is typed as one key. The
    // target is looked up for each one, since a key may move the focus.
    for (const char32_t character : text.toUcs4()) {
        pump();
        // Qt's codes for letter keys are those of the capitals.
        const auto key = character == '\n' ? Qt::Key_Return : Qt::Key(QChar::toUpper(character));
        QTest::sendKeyEvent(QTest::Click, &keyboardTarget(), key, QString::fromUcs4(&character, 1),
                            Qt::NoModifier);
    }
    return settle();
}

Driver& Driver::enter(const QString& field, const QString& text) {
    tapAt(aimAt(field, 0, true)).press(Qt::CTRL | Qt::Key_A);
    // The old text is selected by now, so typing replaces it. Typing nothing would leave it there,
    // hence the Delete key.
    return text.isEmpty() ? press(Qt::Key_Delete) : type(text);
}

Driver& Driver::press(QKeyCombination key) {
    settle();
    QTest::keyClick(&keyboardTarget(), key.key(), key.keyboardModifiers());
    return settle();
}

Driver& Driver::keyRepeat(Qt::Key key, int times, bool marked) {
    // As X11 sends it: a release and a press, both at the same time; 25 of them a second.
    constexpr quint64 kRepeatInterval = 40;
    // Kept across calls, so that the timestamps of one run follow those of the one before, as
    // 1040, 1080 and so on.
    static quint64 time = 1'000;
    for (int repeat = 0; repeat < times; ++repeat) {
        time += kRepeatInterval;
        sendKey(QEvent::KeyRelease, key, marked, time).sendKey(QEvent::KeyPress, key, marked, time);
    }
    return *this;
}

Driver& Driver::sendKey(QEvent::Type type, Qt::Key key, bool repeated, quint64 time) {
    // In this range Qt's key codes equal ASCII, so Key_A gives the text "a". Other keys, such as
    // the arrows, carry no text.
    const bool printable = key >= Qt::Key_Space && key <= Qt::Key_AsciiTilde;
    const QString text = printable ? QString(QChar(key)).toLower() : QString();
    QKeyEvent event(type, key, Qt::NoModifier, text, repeated);
    event.setTimestamp(time);
    QApplication::sendEvent(&keyboardTarget(), &event);
    return *this;
}

Driver& Driver::resize(int width, int height) {
    m_window.resize(width, height);
    // pump() sends posted events only; those of the window system are handled here, before the
    // layout settles.
    processEvents();
    return settle();
}

bool Driver::sees(const QString& name) {
    return count(name) > 0;
}

int Driver::count(const QString& name) {
    return int(matches(name).size());
}

QStringList Driver::texts() {
    pump();
    QStringList texts;
    m_root.topNode().visitReachable([&](Node& node) {
        const auto info = node.accessibility();
        bool showsText = false;
        // A control whose name is made of the texts inside it would list them twice. It is left
        // out as soon as one node below it has accessibility data of its own.
        if (info && info->role != Role::text)
            node.visitReachable([&](Node& below) {
                showsText = showsText || (&below != &node && below.accessibility());
                return !showsText;
            });
        if (const QString name = nameOf(node); !name.isEmpty() && !showsText)
            texts << name;
        return true;
    });
    return texts;
}

QString Driver::focusedName() {
    pump();
    Node* focused = m_root.focus().focused();
    return focused ? nameOf(*focused) : QString();
}

Accessibility Driver::control(const QString& name, int nth) {
    find(name);
    std::vector<Node*> found = matches(name);
    // Puts matches in pressable controls first and keeps their order otherwise, so nth counts the
    // controls before the mere texts.
    std::ranges::stable_partition(found,
                                  [](Node* node) { return isPressable(controlAround(*node)); });
    Node& node = controlAround(*found.at(nth));
    if (QWidget* widget = node.hostedWidget())
        return {Role::textField, nameOf(node), valueOf(*widget), {}, {}, {}, widget->isEnabled()};
    Accessibility info = *node.accessibility();
    info.name = nameOf(node);
    return info;
}

QRectF Driver::rectOf(const QString& name, int nth) {
    return find(name, nth).rectInWindow();
}

QImage Driver::screenshot() {
    pump();
    return m_window.grab().toImage();
}

double Driver::contrastOf(const QString& name, int nth) {
    constexpr int scale = 3;
    const QRectF area = find(name, nth).visibleRectInWindow();
    settle();
    // The nodes paint themselves, so that layers are made at the picture's resolution too.
    QImage picture(m_window.size() * scale, QImage::Format_RGB32);
    // Stands in for the ground wherever the nodes paint nothing.
    picture.fill(m_root.theme().scaffoldColor());
    QPainter painter(&picture);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    painter.scale(scale, scale);
    painter.translate(m_root.mapTo(&m_window, QPoint()));
    m_root.topNode().paint(painter);
    painter.end();
    const QRect pixels =
        QRectF(area.topLeft() * scale, area.size() * scale).toAlignedRect() & picture.rect();
    if (qEnvironmentVariableIsSet("CONTRAST_DEBUG"))
        picture.copy(pixels).save("/tmp/contrast_probe/t/c_" + QString(name).replace('/', '_') +
                                  ".png");
    std::map<QRgb, int> counts;
    for (int y = pixels.top(); y <= pixels.bottom(); ++y)
        for (int x = pixels.left(); x <= pixels.right(); ++x)
            ++counts[picture.pixel(x, y)];
    if (counts.empty())
        fail("\"" + name + "\" is not in view");
    // The commonest colour in the area is taken as the ground, so the text must cover less of it
    // than its ground does.
    const QColor ground(std::ranges::max_element(counts, {}, [](const auto& entry) {
                            return entry.second;
                        })->first);
    // Most of a stroke is solid; only its edges are mixed with the ground. What barely differs
    // from the ground is a gradient beneath, or not to be seen.
    std::vector<double> strokes;
    for (const auto& [color, count] : counts) {
        // Each colour is entered once per pixel, so that the value picked below is weighted by
        // area.
        if (const double contrast = contrastRatio(QColor(color), ground); contrast > 1.5)
            strokes.insert(strokes.end(), count, contrast);
    }
    if (strokes.empty())
        return 1;
    std::ranges::sort(strokes);
    // Takes the value about three quarters up, past the blended edges but below the extremes. Of
    // 10 pixels it is index 6; below 4 pixels the division gives 0, the lowest.
    return strokes[strokes.size() / 4 * 3];
}

int Driver::differingPixels() {
    // Lets pending repaints reach the window's own pixels before they are read.
    processEvents();
    const auto* const shown = dynamic_cast<const QImage*>(m_window.backingStore()->paintDevice());
    if (!shown)
        fail("The window has no pixels of its own");
    // Copied before the fresh picture is made, because painting that one could change the pixels
    // underneath. Pixels that then differ belong to areas that were not repainted when they should
    // have been.
    const QImage window = shown->copy();
    const QImage fresh = screenshot();
    int stale = 0;
    for (int y = 0; y < fresh.height(); ++y)
        for (int x = 0; x < fresh.width(); ++x)
            stale += window.pixel(x, y) != fresh.pixel(x, y);
    return stale;
}

Driver& Driver::saveScreenshot(const QString& path) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    if (!settle().screenshot().save(path))
        fail("Could not write " + path);
    return *this;
}

void Driver::fail(const QString& problem) {
    // texts() pumps once more, so the list shows the screen after the events that were still
    // pending.
    throw DriverError((problem + ". On the screen: " + texts().join(" | ")).toStdString());
}

} // namespace quarn::test
