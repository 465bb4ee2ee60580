#pragma once

#include "core/notifier.h"

#include <QSize>

#include <functional>

namespace quarn {

enum class WindowState { normal, maximized, minimized };

/// The borderless top-level window, as the application's own caption drives it. Sizes are
/// device-independent pixels. A kiosk's window ignores everything but `close`.
class WindowFrame {
public:
    virtual ~WindowFrame() = default;

    virtual void setMinimumSize(QSize size) = 0;
    /// Never larger than the screen.
    virtual void setSize(QSize size) = 0;
    virtual void center() = 0;
    virtual void show() = 0;
    virtual void maximize() = 0;
    virtual void restore() = 0;
    virtual void minimize() = 0;
    /// Covers the whole monitor, or goes back to the place and state that it had before.
    virtual void setFullScreen(bool enabled) = 0;
    /// Ends the program in good order, with exit code 0. `QCoreApplication::quit` does not, because
    /// on Windows the message loop is the host's.
    virtual void close() = 0;

    /// Call these while a mouse button is down: the system then follows the mouse until it is let
    /// go, and the application may see no release.
    virtual void startDrag() = 0;
    virtual void startResize(Qt::Edges edges) = 0;

    const Observable<WindowState>& state() const { return m_state; }

    /// Asked before the window closes at the user's word: the caption's button, Alt+F4, the
    /// taskbar. True keeps it open, and whoever refuses tells the user why. `close` itself does not
    /// ask. A kiosk refuses all of these by itself, without asking.
    std::function<bool()> refusesToClose = [] { return false; };

    /// What a close at the user's word comes to.
    void requestClose() {
        if (!refusesToClose())
            close();
    }

protected:
    void setState(WindowState state) { m_state.set(state); }

private:
    Observable<WindowState> m_state;
};

} // namespace quarn
