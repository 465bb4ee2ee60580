#include "host/windows/window_frame_plugin.h"

#include "host/windows/dpi.h"

#include <algorithm>

namespace quarn::host {
namespace {

MONITORINFO infoOf(HMONITOR monitor) {
    MONITORINFO info{};
    info.cbSize = sizeof info;
    GetMonitorInfoW(monitor, &info);
    return info;
}

/// The monitor without its taskbar.
RECT workArea(HMONITOR monitor) {
    return infoOf(monitor).rcWork;
}

HMONITOR monitorOf(HWND window) {
    return MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST);
}

WPARAM sizingEdge(int edges) {
    switch (edges) {
    case QuarnEdgeLeft: return WMSZ_LEFT;
    case QuarnEdgeTop: return WMSZ_TOP;
    case QuarnEdgeRight: return WMSZ_RIGHT;
    case QuarnEdgeBottom: return WMSZ_BOTTOM;
    case QuarnEdgeTop | QuarnEdgeLeft: return WMSZ_TOPLEFT;
    case QuarnEdgeTop | QuarnEdgeRight: return WMSZ_TOPRIGHT;
    case QuarnEdgeBottom | QuarnEdgeLeft: return WMSZ_BOTTOMLEFT;
    case QuarnEdgeBottom | QuarnEdgeRight: return WMSZ_BOTTOMRIGHT;
    default: return 0;
    }
}

} // namespace

template <auto method, typename... Arguments>
void WindowFramePlugin::unlessLocked(void* context, Arguments... arguments) {
    auto* self = static_cast<WindowFramePlugin*>(context);
    if (!self->m_locked)
        (self->*method)(arguments...);
}

QuarnWindowFrame WindowFramePlugin::table() {
    using Self = WindowFramePlugin;
    const auto close = [](void* context) {
        auto* self = static_cast<Self*>(context);
        self->m_closing = true;
        PostMessageW(self->m_window, WM_CLOSE, 0, 0);
    };
    return {.context = this,
            .setMinimumSize = unlessLocked<&Self::setMinimumSize>,
            .setSize = unlessLocked<&Self::setSize>,
            .center = unlessLocked<&Self::center>,
            .show = unlessLocked<&Self::show>,
            .maximize = unlessLocked<&Self::maximize>,
            .restore = unlessLocked<&Self::restore>,
            .minimize = unlessLocked<&Self::minimize>,
            .close = close,
            .startDrag = unlessLocked<&Self::startDrag>,
            .startResize = unlessLocked<&Self::startResize>,
            .setFullScreen = unlessLocked<&Self::setFullScreen>};
}

void WindowFramePlugin::attach(HWND window) {
    m_window = window;
    SetWindowPos(window, nullptr, 0, 0, 0, 0,
                 SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

std::optional<LRESULT> WindowFramePlugin::handleMessage(UINT message, WPARAM wParam,
                                                        LPARAM lParam) const {
    if (!m_window)
        return std::nullopt;
    if (message == WM_NCCALCSIZE && (m_flags & OwnFrame)) {
        // Both forms of the message begin with the window's rectangle; left as it is, all of it is
        // client area. But a maximised window overhangs its monitor by the frame that it lacks.
        RECT& client = *reinterpret_cast<RECT*>(lParam);
        if (IsZoomed(m_window) && !m_locked) {
            const RECT visible = workArea(MonitorFromRect(&client, MONITOR_DEFAULTTONEAREST));
            IntersectRect(&client, &client, &visible);
        }
        return 0;
    }
    if (message == WM_NCACTIVATE && (m_flags & OwnFrame))
        return DefWindowProcW(m_window, message, wParam, -1); // -1: paint no frame
    if (message == WM_GETMINMAXINFO && m_minimumSize.cx > 0) {
        reinterpret_cast<MINMAXINFO*>(lParam)->ptMinTrackSize = {scaled(m_minimumSize.cx, dpi()),
                                                                 scaled(m_minimumSize.cy, dpi())};
        return 0;
    }
    return std::nullopt;
}

void WindowFramePlugin::setSize(int width, int height) {
    // A window larger than the screen would have its caption buttons out of reach.
    const RECT area = workArea(monitorOf(m_window));
    SetWindowPos(m_window, nullptr, 0, 0,
                 std::min<int>(scaled(width, dpi()), area.right - area.left),
                 std::min<int>(scaled(height, dpi()), area.bottom - area.top),
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void WindowFramePlugin::center() {
    const RECT area = workArea(monitorOf(m_window));
    RECT bounds{};
    GetWindowRect(m_window, &bounds);
    SetWindowPos(m_window, nullptr, (area.left + area.right - (bounds.right - bounds.left)) / 2,
                 (area.top + area.bottom - (bounds.bottom - bounds.top)) / 2, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void WindowFramePlugin::show() {
    if (!(m_flags & HiddenAtStart))
        ShowWindow(m_window, SW_SHOW);
}

void WindowFramePlugin::startResize(int edges) {
    if (const WPARAM edge = sizingEdge(edges))
        followMouse(SC_SIZE | edge);
}

void WindowFramePlugin::setFullScreen(int enabled) {
    if (bool(enabled) == m_beforeFullScreen.has_value())
        return;
    constexpr LONG_PTR frame = WS_CAPTION | WS_THICKFRAME;
    const LONG_PTR style = GetWindowLongPtrW(m_window, GWL_STYLE);
    if (!enabled) {
        SetWindowLongPtrW(m_window, GWL_STYLE, style | frame);
        SetWindowPlacement(m_window, &*m_beforeFullScreen);
        m_beforeFullScreen.reset();
        return;
    }
    m_beforeFullScreen.emplace().length = sizeof(WINDOWPLACEMENT);
    GetWindowPlacement(m_window, &*m_beforeFullScreen);
    // The taskbar gives way to a window without a frame that covers its monitor.
    const RECT all = infoOf(monitorOf(m_window)).rcMonitor;
    SetWindowLongPtrW(m_window, GWL_STYLE, style & ~(frame | WS_MAXIMIZE));
    SetWindowPos(m_window, HWND_TOP, all.left, all.top, all.right - all.left, all.bottom - all.top,
                 SWP_FRAMECHANGED);
}

void WindowFramePlugin::followMouse(WPARAM command) {
    // Posted, so the system's modal loop does not run inside the application's mouse handler.
    ReleaseCapture();
    PostMessageW(m_window, WM_SYSCOMMAND, command, static_cast<LPARAM>(GetMessagePos()));
}

UINT WindowFramePlugin::dpi() const {
    return monitorDpi(monitorOf(m_window));
}

} // namespace quarn::host
