#include "app/platform/linux/toolkit_window_frame.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <xcb/xcb.h>

namespace quarn {
namespace {

/// Only on X11 can another program destroy a window of ours.
bool nativeWindowExists(const QWindow& window) {
    // The offscreen platform answers for X11 too, without a connection.
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (QGuiApplication::platformName() != u"xcb" || !connection)
        return true;
    xcb_generic_error_t* error = nullptr;
    const auto id = static_cast<xcb_window_t>(window.winId());
    free(xcb_get_window_attributes_reply(connection, xcb_get_window_attributes(connection, id),
                                         &error));
    const bool exists = !error;
    free(error);
    return exists;
}

} // namespace

ToolkitWindowFrame::ToolkitWindowFrame(QWidget& window) : m_window(window) {
    window.installEventFilter(this);
}

void ToolkitWindowFrame::enterKiosk() {
    m_window.setWindowFlag(Qt::WindowStaysOnTopHint);
    m_window.setGeometry(m_window.screen()->geometry()); // in case there is no window manager
    m_window.setWindowState(Qt::WindowFullScreen);
    m_kiosk = true;
}

void ToolkitWindowFrame::raise() {
    if (QWindow* handle = m_window.windowHandle(); handle && !nativeWindowExists(*handle)) {
        // Another program destroyed it, and Qt does not notice. Shown again, the widget gets a
        // new one.
        m_window.hide();
        handle->destroy();
        if (m_kiosk)
            enterKiosk();
    }
    m_window.setWindowState(m_window.windowState() & ~Qt::WindowMinimized);
    m_window.show();
    m_window.raise();
    m_window.activateWindow();
}

void ToolkitWindowFrame::setMinimumSize(QSize size) {
    m_window.setMinimumSize(size);
}

void ToolkitWindowFrame::setSize(QSize size) {
    if (!m_kiosk)
        m_window.resize(size.boundedTo(m_window.screen()->availableSize()));
}

void ToolkitWindowFrame::center() {
    if (!m_kiosk)
        m_window.move(m_window.screen()->availableGeometry().center() - m_window.rect().center());
}

void ToolkitWindowFrame::show() {
    m_window.show();
}

void ToolkitWindowFrame::maximize() {
    requestState(Qt::WindowMaximized);
}

void ToolkitWindowFrame::restore() {
    requestState(Qt::WindowNoState);
}

void ToolkitWindowFrame::minimize() {
    requestState(m_window.windowState() | Qt::WindowMinimized);
}

void ToolkitWindowFrame::setFullScreen(bool enabled) {
    requestState(m_window.windowState().setFlag(Qt::WindowFullScreen, enabled));
}

void ToolkitWindowFrame::close() {
    // Queued, so that the caller finishes first, as it does on Windows.
    QMetaObject::invokeMethod(this, [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
}

void ToolkitWindowFrame::startDrag() {
    if (QWindow* handle = m_window.windowHandle(); handle && !m_kiosk)
        handle->startSystemMove();
}

void ToolkitWindowFrame::startResize(Qt::Edges edges) {
    if (QWindow* handle = m_window.windowHandle(); handle && !m_kiosk)
        handle->startSystemResize(edges);
}

bool ToolkitWindowFrame::eventFilter(QObject*, QEvent* event) {
    // `close` ends the program without closing the window, so every close event comes from the
    // window manager: Alt+F4, its button, or another program's request.
    if (event->type() == QEvent::Close && (m_kiosk || refusesToClose())) {
        event->ignore();
        return true;
    }
    if (event->type() == QEvent::WindowStateChange) {
        setState(m_window.isMinimized()   ? WindowState::minimized
                 : m_window.isMaximized() ? WindowState::maximized
                                          : WindowState::normal);
    }
    return false;
}

void ToolkitWindowFrame::requestState(Qt::WindowStates state) {
    if (!m_kiosk)
        m_window.setWindowState(state);
}

} // namespace quarn
