/*
 * Reads, writes and deletes generic credentials through Win32: reading and deleting take a missing
 * entry as an ordinary outcome, and other refusals leave as a `std::system_error` with the Windows
 * code.
 */
#include "core/preferences/windows/credential_manager.h"

#include <windows.h>

#include <wincred.h>

#include <system_error>

namespace quarn::win32 {
namespace {

[[noreturn]] void throwLastError() {
    // Taken before anything else, since a later system call could overwrite it.
    const auto code = static_cast<int>(GetLastError());
    throw std::system_error(code, std::system_category(), "Credential Manager");
}

} // namespace

std::optional<std::string> readCredential(const std::wstring& name) {
    CREDENTIALW* credential = nullptr;
    if (!CredReadW(name.c_str(), CRED_TYPE_GENERIC, 0, &credential)) {
        if (GetLastError() == ERROR_NOT_FOUND)
            return std::nullopt;
        throwLastError();
    }
    // The blob comes with a length in bytes, not a terminator, and its memory goes with
    // `CredFree`, so it is copied first.
    std::string secret(credential->CredentialBlob,
                       credential->CredentialBlob + credential->CredentialBlobSize);
    CredFree(credential);
    return secret;
}

void writeCredential(const std::wstring& name, const std::string& secret) {
    wchar_t owner[] = L"Vumbel";
    CREDENTIALW credential{};
    credential.Type = CRED_TYPE_GENERIC;
    // The structure wants non-const pointers and only borrows these buffers, so both must live
    // until `CredWriteW` returns.
    credential.TargetName = const_cast<wchar_t*>(name.c_str());
    credential.UserName = owner;
    credential.CredentialBlob = reinterpret_cast<BYTE*>(const_cast<char*>(secret.data()));
    credential.CredentialBlobSize = static_cast<DWORD>(secret.size());
    // For this user on this PC: an exam computer's token must not roam with the profile.
    credential.Persist = CRED_PERSIST_LOCAL_MACHINE;
    if (!CredWriteW(&credential, 0))
        throwLastError();
}

void removeCredential(const std::wstring& name) {
    if (!CredDeleteW(name.c_str(), CRED_TYPE_GENERIC, 0) && GetLastError() != ERROR_NOT_FOUND)
        throwLastError();
}

} // namespace quarn::win32
