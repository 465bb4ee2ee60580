#pragma once

#include <optional>
#include <string>

// The user's Credential Manager, which encrypts what it keeps. Free of Qt, so that the host's tests
// cover it. Every function throws a `std::system_error` when the store refuses.
namespace quarn::win32 {

/// Nothing if there is no such entry.
std::optional<std::string> readCredential(const std::wstring& name);

/// Windows accepts a secret of at most 2560 bytes.
void writeCredential(const std::wstring& name, const std::string& secret);

/// Removing an entry that does not exist succeeds.
void removeCredential(const std::wstring& name);

} // namespace quarn::win32
