#pragma once

#include "host/embedding.h"

#include <windows.h>

#include <optional>

namespace quarn::host {

/// Takes the system's frame off the top-level window and lets the application's own caption move,
/// size and close it. The window keeps its overlapped style, and with it snapping and animations.
class WindowFramePlugin {
public:
    enum Flag : unsigned {
        OwnFrame = 1,      ///< the application draws caption and border
        HiddenAtStart = 2, ///< only the host's start-up shows the window, not the application
    };

    void configure(unsigned flags) { m_flags = flags; }
    void attach(HWND window);
    /// From now on the application can only close the window: a kiosk stays as it is.
    void lockPlacement() { m_locked = true; }
    /// Whether a WM_CLOSE is to be ignored. A kiosk closes only at the application's word, not at
    /// that of the taskbar, of Alt+F4 or of another program.
    bool refusesToClose() const { return m_locked && !m_closing; }

    /// The function table for the engine; it points to this object.
    QuarnWindowFrame table();

    /// The result of a message that the frame answers.
    std::optional<LRESULT> handleMessage(UINT message, WPARAM wParam, LPARAM lParam) const;

private:
    template <auto method, typename... Arguments>
    static void unlessLocked(void* context, Arguments... arguments);

    void setMinimumSize(int width, int height) { m_minimumSize = {width, height}; }
    void setSize(int width, int height);
    void center();
    void show();
    void maximize() { ShowWindow(m_window, SW_MAXIMIZE); }
    void restore() { ShowWindow(m_window, SW_RESTORE); }
    void minimize() { ShowWindow(m_window, SW_MINIMIZE); }
    void startDrag() { followMouse(SC_MOVE | HTCAPTION); }
    void startResize(int edges);
    void setFullScreen(int enabled);

    void followMouse(WPARAM command);
    UINT dpi() const;

    HWND m_window = nullptr;
    unsigned m_flags = OwnFrame | HiddenAtStart;
    bool m_locked = false;
    /// The application has asked to close.
    bool m_closing = false;
    SIZE m_minimumSize{};
    std::optional<WINDOWPLACEMENT> m_beforeFullScreen;
};

} // namespace quarn::host
