#pragma once

#include <string>

// What the application asks of Windows itself. Free of Qt, so that the host's tests cover it.
namespace quarn::win32 {

/// Makes links of `scheme` start `program` for the current user.
[[nodiscard]] bool registerUrlScheme(const std::wstring& scheme, const std::wstring& program);

/// Keeps display and PC awake, for as long as the calling thread lives at most.
void setKeepAwake(bool enabled);

/// Starts a program of the system folder, never one of the search path, without a window. It does
/// not wait for the result.
[[nodiscard]] bool startSystemProgram(const std::wstring& name, const std::wstring& arguments);

[[nodiscard]] bool logOff();

bool isScreenReaderRunning();
bool isHighContrastOn();

} // namespace quarn::win32
