#pragma once

#include <windows.h>

#include <optional>
#include <string>

// How a second launch passes its link to the running instance: as WM_COPYDATA, from a hidden
// window that tells the receiver whose process is sending.
namespace quarn::host {

/// Tells a link from other WM_COPYDATA messages.
inline constexpr ULONG_PTR linkMessageId = 0x4C494E4B; // "LINK"

/// The main window of this user's running instance, or null.
HWND findRunningInstance();

/// Hands `link`, which may be empty, to the instance. True once the instance has answered that it
/// took it; false when it is gone, refused or did not answer in time.
[[nodiscard]] bool sendLink(HWND instance, const std::string& link);

/// The link in a WM_COPYDATA message, empty when it brought none or one that is malformed or too
/// long. Nothing when the message is no launch's or comes from another user.
std::optional<std::string> receiveLink(WPARAM wParam, LPARAM lParam);

/// Brings the window to the front, restoring it when it is minimised.
void raiseWindow(HWND window);

} // namespace quarn::host
