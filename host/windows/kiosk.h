#pragma once

#include <windows.h>

#include <array>

namespace quarn::host {

/// While it lives, the keys that would leave an exam do nothing anywhere on the desktop: the
/// Windows keys, Tab and F4. The Alt keys pass, as a password may need AltGr.
class KioskKeyboardHooks {
public:
    KioskKeyboardHooks();
    KioskKeyboardHooks(const KioskKeyboardHooks&) = delete;
    KioskKeyboardHooks& operator=(const KioskKeyboardHooks&) = delete;
    ~KioskKeyboardHooks();

private:
    std::array<HHOOK, 4> m_hooks;
};

/// Makes `window` frameless and top-most and spreads it over the primary screen.
void enterKiosk(HWND window);

void showTaskbar();

} // namespace quarn::host
