#pragma once

#include <windows.h>

namespace quarn::host {

UINT monitorDpi(HMONITOR monitor);

/// Turns pixels at 96 DPI into pixels at `dpi`, cutting off the fraction.
constexpr int scaled(LONG length, UINT dpi) {
    return static_cast<int>(length * static_cast<LONG>(dpi) / USER_DEFAULT_SCREEN_DPI);
}

} // namespace quarn::host
