#pragma once

#include <optional>
#include <string>

// What the application asks of Windows itself. Free of Qt, so that the host's tests cover it.
namespace quarn::win32 {

/// Makes links of `scheme` start `program` for the current user.
[[nodiscard]] bool registerUrlScheme(const std::wstring& scheme, const std::wstring& program);

/// Keeps display and PC awake, for as long as the calling thread lives at most.
void setKeepAwake(bool enabled);

/// Runs a program of the system folder, never one of the search path, without a window, and waits
/// up to 30 s for it to end. Its exit code, or nothing when it did not start or end.
std::optional<unsigned long> runSystemProgram(const std::wstring& name,
                                              const std::wstring& arguments);

/// Asks Windows to log the current user off; waits for the answer. A failure comes as the exit code
/// of shutdown.exe, or nothing.
std::optional<unsigned long> logOff();

bool isScreenReaderRunning();
bool isHighContrastOn();

} // namespace quarn::win32
