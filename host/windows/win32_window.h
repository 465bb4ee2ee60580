#pragma once

#include <windows.h>

#include <string>

namespace quarn::host {

inline constexpr wchar_t windowClassName[] = L"VumbelMainWindow";

/// A top-level window that is sized for its monitor's DPI, keeps one child window filling it and
/// follows the user's choice of a light or dark title bar.
class Win32Window {
public:
    Win32Window();
    Win32Window(const Win32Window&) = delete;
    Win32Window& operator=(const Win32Window&) = delete;
    virtual ~Win32Window();

    /// Creates the window, hidden. `origin` and `size` are pixels at 96 DPI.
    bool create(const std::wstring& title, POINT origin, SIZE size);
    void show();
    void destroy();

    void setChildContent(HWND child);
    /// Whether destroying the window ends the message loop.
    void setQuitOnClose(bool quitOnClose) { m_quitOnClose = quitOnClose; }
    HWND handle() const { return m_handle; }

protected:
    virtual LRESULT handleMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    /// Refusing makes `create` fail.
    virtual bool onCreate() { return true; }
    virtual void onDestroy() {}

    SIZE clientSize() const;

private:
    static LRESULT CALLBACK windowProcedure(HWND window, UINT message, WPARAM wParam,
                                            LPARAM lParam);
    static void registerWindowClass();
    static LRESULT CALLBACK noteDestruction(int code, WPARAM wParam, LPARAM lParam);

    void fitChildContent();
    void applyTitleBarTheme();

    HWND m_handle = nullptr;
    HWND m_childContent = nullptr;
    bool m_quitOnClose = false;
    /// From the moment Windows is about to destroy the window until its WM_DESTROY.
    bool m_beingDestroyed = false;
};

} // namespace quarn::host
