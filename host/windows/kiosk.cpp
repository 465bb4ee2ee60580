#include "host/windows/kiosk.h"

namespace quarn::host {
namespace {

template <DWORD... keys>
LRESULT CALLBACK swallowPresses(int code, WPARAM message, LPARAM event) {
    if (code >= 0 && (message == WM_KEYDOWN || message == WM_SYSKEYDOWN)) {
        const DWORD key = reinterpret_cast<const KBDLLHOOKSTRUCT*>(event)->vkCode;
        if (((key == keys) || ...))
            return 1;
    }
    return CallNextHookEx(nullptr, code, message, event);
}

HHOOK install(HOOKPROC hook) {
    return SetWindowsHookExW(WH_KEYBOARD_LL, hook, GetModuleHandleW(nullptr), 0);
}

DEVMODEW desktopMode(HWND window) {
    const HDC display = GetDC(window);
    const auto capability = [&](int index) {
        return static_cast<DWORD>(GetDeviceCaps(display, index));
    };
    DEVMODEW mode{};
    mode.dmSize = sizeof mode;
    mode.dmPelsWidth = capability(DESKTOPHORZRES);
    mode.dmPelsHeight = capability(DESKTOPVERTRES);
    mode.dmBitsPerPel = capability(BITSPIXEL);
    mode.dmDisplayFrequency = capability(VREFRESH);
    mode.dmFields = DM_PELSWIDTH | DM_PELSHEIGHT | DM_BITSPERPEL | DM_DISPLAYFREQUENCY;
    ReleaseDC(window, display);
    return mode;
}

} // namespace

// Keyboards report Alt as VK_LMENU or VK_RMENU, so the third hook only stops synthetic presses.
KioskKeyboardHooks::KioskKeyboardHooks()
    : m_hooks{install(swallowPresses<VK_LWIN, VK_RWIN>), install(swallowPresses<VK_TAB>),
              install(swallowPresses<VK_MENU>), install(swallowPresses<VK_F4>)} {}

KioskKeyboardHooks::~KioskKeyboardHooks() {
    for (const HHOOK hook : m_hooks)
        UnhookWindowsHookEx(hook);
}

void enterKiosk(HWND window) {
    const LONG_PTR style = GetWindowLongPtrW(window, GWL_STYLE);
    SetWindowLongPtrW(window, GWL_STYLE, style & ~LONG_PTR{WS_OVERLAPPEDWINDOW});
    ShowWindow(window, SW_SHOWMAXIMIZED);
    SetWindowPos(window, nullptr, 0, 0, 0, 0,
                 SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER);

    DEVMODEW mode = desktopMode(window);
    SetWindowLongPtrW(window, GWL_EXSTYLE, WS_EX_APPWINDOW | WS_EX_TOPMOST);
    SetWindowLongPtrW(window, GWL_STYLE, WS_POPUP | WS_VISIBLE);
    SetWindowPos(window, HWND_TOPMOST, 0, 0, static_cast<int>(mode.dmPelsWidth),
                 static_cast<int>(mode.dmPelsHeight), SWP_SHOWWINDOW);
    // The same mode as before, but claimed for full-screen use. The kiosk works without it too.
    ChangeDisplaySettingsW(&mode, CDS_FULLSCREEN);
}

void showTaskbar() {
    if (const HWND taskbar = FindWindowW(L"Shell_TrayWnd", nullptr))
        ShowWindow(taskbar, SW_SHOW);
}

} // namespace quarn::host
