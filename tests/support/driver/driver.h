#pragma once

#include "core/manual_clock.h"
#include "ui/tree/root_widget.h"

#include <QEvent>

#include <stdexcept>

namespace quarn::test {

/// A step of a test that could not be done. Its text lists what was on the screen.
class DriverError : public std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Uses a window as a person would, through real mouse and key events. Things are found by their
/// visible text or accessible name, on the page or dialog in front: an exact match if there is
/// one, else a part of a text. `nth` chooses among several, in reading order.
///
/// Every step first waits for its target, and afterwards lets animations finish. Waiting runs the
/// event loop; the clock moves only while something animates, and by `advance`.
class Driver {
public:
    /// `window` is a RootWidget or holds one.
    Driver(QWidget& window, ManualClock& clock);
    virtual ~Driver() = default;

    Driver& tap(const QString& name, int nth = 0);
    /// Taps as soon as the control exists, without letting animations end first, as a quick
    /// person does while a page or dialog is still coming in.
    Driver& tapAtOnce(const QString& name, int nth = 0);
    Driver& longPress(const QString& name, int nth = 0);
    Driver& hover(const QString& name, int nth = 0);
    Driver& tapAt(QPointF position, Qt::MouseButton button = Qt::LeftButton);
    Driver& drag(QPointF from, QPointF by);
    /// Turns the wheel over a point; positive steps scroll down.
    Driver& wheel(QPointF position, int steps);
    /// Scrolls until a row of a lazy list exists and is in view.
    Driver& scrollTo(const QString& name);

    /// Types at the focus.
    Driver& type(const QString& text);
    /// Taps the text field with this label or hint and replaces its text.
    Driver& enter(const QString& field, const QString& text);
    Driver& press(QKeyCombination key);
    /// The parts of a key press, sent at once without waiting; between them the presses that the
    /// system repeats while the key stays down, each a release and a press at the same time.
    /// Unless `marked`, they come as Qt delivers them to a busy window: not marked as repeated.
    Driver& keyDown(Qt::Key key) { return sendKey(QEvent::KeyPress, key, false); }
    Driver& keyRepeat(Qt::Key key, int times, bool marked = true);
    Driver& keyUp(Qt::Key key) { return sendKey(QEvent::KeyRelease, key, false); }

    /// The parts of a tap or drag, for what must happen in between.
    Driver& pointerDown(QPointF position, Qt::MouseButton button = Qt::LeftButton);
    Driver& pointerMove(QPointF position);
    Driver& pointerUp();

    Driver& resize(int width, int height);
    Driver& advance(Milliseconds duration);
    /// Handles all pending events and lets the animations end.
    Driver& settle();
    Driver& waitFor(const QString& name);
    Driver& waitUntilGone(const QString& name);
    Driver& waitUntil(const std::function<bool()>& condition, const QString& what = "a condition");

    /// These four look at the present moment and do not wait.
    bool sees(const QString& name);
    int count(const QString& name);
    QStringList texts();
    /// The name of what has the keyboard focus.
    QString focusedName();

    /// The state of the control that has or shows this name; for a text field, `value` is its text.
    Accessibility control(const QString& name, int nth = 0);
    QRectF rectOf(const QString& name, int nth = 0);
    Node& find(const QString& name, int nth = 0);

    /// A picture of the window, painted afresh.
    QImage screenshot();
    /// How many of the pixels that the window shows differ at all from those of `screenshot`.
    int differingPixels();
    /// The contrast at which the text of this name stands on what lies around it, as the eye
    /// sees it: that of the solid part of its strokes on the most common colour around, in a
    /// picture of the window at three times its size.
    double contrastOf(const QString& name, int nth = 0);
    Driver& saveScreenshot(const QString& path);

    RootWidget& root() const { return m_root; }

protected:
    /// While this holds, waiting leaves the clock alone.
    virtual bool awaitsAnswers() const { return false; }

private:
    void pump();
    std::vector<Node*> matches(const QString& name, bool fieldsOnly = false);
    QPointF aimAt(const QString& name, int nth, bool fieldsOnly = false);
    std::optional<QPointF> reachablePoint(Node& node, const QString& name);
    void sendMouse(QEvent::Type type, Qt::MouseButton button);
    Driver& sendKey(QEvent::Type type, Qt::Key key, bool repeated, quint64 time = 0);
    QWidget& keyboardTarget() const;
    [[noreturn]] void fail(const QString& problem);

    QWidget& m_window;
    RootWidget& m_root;
    ManualClock& m_clock;
    QPointF m_pointer;
    Qt::MouseButton m_button = Qt::NoButton;
};

} // namespace quarn::test
