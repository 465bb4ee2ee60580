#include "host/windows/win32_window.h"

#include "host/resources/resource_ids.h"
#include "host/windows/dpi.h"
#include "host/windows/theme_setting.h"

#include <dwmapi.h>

#include <utility>

namespace quarn::host {
namespace {

/// DWMWA_USE_IMMERSIVE_DARK_MODE, which older SDKs lack.
constexpr DWORD immersiveDarkModeAttribute = 20;

int liveWindowCount = 0;
ATOM registeredClass = 0;
/// Learns of each window that is about to be destroyed, on the one thread that makes them all.
HHOOK destructionHook = nullptr;

/// Looked up at run time because early versions of Windows 10 do not have it.
void enableNonClientDpiScaling(HWND window) {
    const HMODULE user32 = LoadLibraryW(L"User32.dll");
    if (!user32)
        return;
    if (const FARPROC enable = GetProcAddress(user32, "EnableNonClientDpiScaling"))
        reinterpret_cast<BOOL(WINAPI*)(HWND)>(reinterpret_cast<void*>(enable))(window);
    FreeLibrary(user32);
}

} // namespace

Win32Window::Win32Window() {
    ++liveWindowCount;
}

Win32Window::~Win32Window() {
    --liveWindowCount;
    destroy();
}

void Win32Window::registerWindowClass() {
    if (registeredClass)
        return;
    WNDCLASSW windowClass{};
    windowClass.lpszClassName = windowClassName;
    windowClass.style = CS_HREDRAW | CS_VREDRAW;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.hIcon = LoadIconW(windowClass.hInstance, MAKEINTRESOURCEW(IDI_PROGRAM_ICON));
    windowClass.lpfnWndProc = windowProcedure;
    registeredClass = RegisterClassW(&windowClass);
    if (!destructionHook)
        destructionHook = SetWindowsHookExW(WH_CBT, noteDestruction, nullptr, GetCurrentThreadId());
}

LRESULT CALLBACK Win32Window::noteDestruction(int code, WPARAM wParam, LPARAM lParam) {
    const auto window = reinterpret_cast<HWND>(wParam);
    if (code == HCBT_DESTROYWND && registeredClass &&
        GetClassLongPtrW(window, GCW_ATOM) == registeredClass) {
        if (const LONG_PTR self = GetWindowLongPtrW(window, GWLP_USERDATA))
            reinterpret_cast<Win32Window*>(self)->m_beingDestroyed = true;
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

bool Win32Window::create(const std::wstring& title, POINT origin, SIZE size) {
    destroy();
    registerWindowClass();

    const UINT dpi = monitorDpi(MonitorFromPoint(origin, MONITOR_DEFAULTTONEAREST));
    if (!CreateWindowExW(0, windowClassName, title.c_str(), WS_OVERLAPPEDWINDOW,
                         scaled(origin.x, dpi), scaled(origin.y, dpi), scaled(size.cx, dpi),
                         scaled(size.cy, dpi), nullptr, nullptr, GetModuleHandleW(nullptr), this))
        return false;
    applyTitleBarTheme();
    return onCreate();
}

void Win32Window::show() {
    ShowWindow(m_handle, SW_SHOWNORMAL);
}

void Win32Window::destroy() {
    onDestroy();
    if (m_handle)
        DestroyWindow(m_handle);
    m_handle = nullptr;
    m_childContent = nullptr;
    if (liveWindowCount > 0)
        return;
    if (registeredClass && UnregisterClassW(windowClassName, GetModuleHandleW(nullptr)))
        registeredClass = 0;
    if (destructionHook && UnhookWindowsHookEx(destructionHook))
        destructionHook = nullptr;
}

void Win32Window::setChildContent(HWND child) {
    m_childContent = child;
    SetParent(child, m_handle);
    fitChildContent();
    SetFocus(child);
}

SIZE Win32Window::clientSize() const {
    RECT client{};
    GetClientRect(m_handle, &client);
    return {client.right, client.bottom};
}

LRESULT CALLBACK Win32Window::windowProcedure(HWND window, UINT message, WPARAM wParam,
                                              LPARAM lParam) {
    if (message == WM_NCCREATE) {
        void* self = reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams;
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
        enableNonClientDpiScaling(window);
        static_cast<Win32Window*>(self)->m_handle = window;
    } else if (const LONG_PTR self = GetWindowLongPtrW(window, GWLP_USERDATA)) {
        return reinterpret_cast<Win32Window*>(self)->handleMessage(window, message, wParam, lParam);
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

LRESULT Win32Window::handleMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_DESTROY:
        // Only this thread can destroy the window. Any other WM_DESTROY was sent or posted by
        // another program, and the window lives on with its content.
        if (destructionHook && !std::exchange(m_beingDestroyed, false))
            return 0;
        m_handle = nullptr;
        destroy();
        if (m_quitOnClose)
            PostQuitMessage(0);
        return 0;
    case WM_DPICHANGED: {
        const RECT& suggested = *reinterpret_cast<RECT*>(lParam);
        SetWindowPos(window, nullptr, suggested.left, suggested.top,
                     suggested.right - suggested.left, suggested.bottom - suggested.top,
                     SWP_NOZORDER | SWP_NOACTIVATE);
        return 0;
    }
    case WM_SIZE:
        // Laying the content out for the size of an icon would lose its scroll positions.
        if (wParam != SIZE_MINIMIZED)
            fitChildContent();
        return 0;
    case WM_ACTIVATE:
        // Taking the focus while being deactivated would activate the window again.
        if (m_childContent && LOWORD(wParam) != WA_INACTIVE)
            SetFocus(m_childContent);
        return 0;
    case WM_DWMCOLORIZATIONCOLORCHANGED: applyTitleBarTheme(); return 0;
    default: return DefWindowProcW(window, message, wParam, lParam);
    }
}

void Win32Window::fitChildContent() {
    if (!m_childContent)
        return;
    const SIZE size = clientSize();
    MoveWindow(m_childContent, 0, 0, size.cx, size.cy, TRUE);
}

void Win32Window::applyTitleBarTheme() {
    const std::optional<bool> prefersDark = win32::appsUseDarkTheme();
    if (!prefersDark)
        return;
    const BOOL dark = *prefersDark;
    DwmSetWindowAttribute(m_handle, immersiveDarkModeAttribute, &dark, sizeof dark);
}

} // namespace quarn::host
