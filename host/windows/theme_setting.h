#pragma once

#include <windows.h>

#include <optional>

namespace quarn::win32 {

/// The user's choice of dark or light applications; nothing where Windows has no such setting.
/// Inline because both the host and `app` ask, and they link no common library.
inline std::optional<bool> appsUseDarkTheme() {
    DWORD light = 0;
    DWORD size = sizeof light;
    if (RegGetValueW(
            HKEY_CURRENT_USER, LR"(Software\Microsoft\Windows\CurrentVersion\Themes\Personalize)",
            L"AppsUseLightTheme", RRF_RT_REG_DWORD, nullptr, &light, &size) != ERROR_SUCCESS)
        return std::nullopt;
    return light == 0;
}

} // namespace quarn::win32
