/*
 * Asks Windows for a monitor's effective DPI, taking the horizontal value, or 96 when the query
 * fails.
 */
#include "host/windows/dpi.h"

#include <shellscalingapi.h>

namespace quarn::host {

UINT monitorDpi(HMONITOR monitor) {
    UINT horizontal = 0;
    UINT vertical = 0;
    const HRESULT result = GetDpiForMonitor(monitor, MDT_EFFECTIVE_DPI, &horizontal, &vertical);
    return SUCCEEDED(result) ? horizontal : USER_DEFAULT_SCREEN_DPI;
}

} // namespace quarn::host
