#include "host/system.h"

#include "host/launch.h"
#include "host/windows/text.h"

#include <windows.h>

#include <iterator>

namespace quarn::host {
namespace {

/// The limit of both paths and environment variables, with the terminator.
constexpr DWORD longestText = 32768;

/// Only in this form may a path be longer than 259 characters.
std::wstring extendedPath(const std::filesystem::path& path) {
    std::wstring full(longestText, L'\0');
    const DWORD length = GetFullPathNameW(path.c_str(), longestText, full.data(), nullptr);
    full.resize(length < longestText ? length : 0);
    if (full.starts_with(LR"(\\?\)"))
        return full;
    return full.starts_with(LR"(\\)") ? LR"(\\?\UNC)" + full.substr(1) : LR"(\\?\)" + full;
}

std::string describeError(DWORD code) {
    wchar_t text[512];
    const DWORD length = FormatMessageW(
        FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS | FORMAT_MESSAGE_MAX_WIDTH_MASK,
        nullptr, code, 0, text, static_cast<DWORD>(std::size(text)), nullptr);
    return toUtf8({text, length}) + "(error " + std::to_string(code) + ")";
}

} // namespace

std::filesystem::path programDirectory() {
    std::wstring program(longestText, L'\0');
    program.resize(GetModuleFileNameW(nullptr, program.data(), longestText));
    return std::filesystem::path(program).parent_path();
}

std::filesystem::path applicationDataDirectory() {
    std::wstring value(longestText, L'\0');
    value.resize(GetEnvironmentVariableW(L"appdata", value.data(), longestText));
    return value;
}

bool isFile(const std::filesystem::path& path) {
    const DWORD attributes = GetFileAttributesW(extendedPath(path).c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

QuarnEngineEntry loadEngineEntry(const std::filesystem::path& dataDirectory, std::string& error) {
    // Qt's plug-ins, which are loaded later, need the libraries beside `app` as well. This also
    // takes the working directory off the search path.
    SetDllDirectoryW(dataDirectory.c_str());
    const HMODULE library =
        LoadLibraryExW((dataDirectory / "app.dll").c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
    const FARPROC entry = library ? GetProcAddress(library, QUARN_ENGINE_ENTRY_NAME) : nullptr;
    if (!entry) {
        const DWORD code = GetLastError();
        error = "app.dll: " + describeError(code);
    }
    return reinterpret_cast<QuarnEngineEntry>(reinterpret_cast<void*>(entry));
}

void reportFailure(const std::string& reason) {
    const std::string line = reason + "\r\n";
    DWORD written = 0;
    // Started from the desktop, the program has no error stream.
    if (!WriteFile(GetStdHandle(STD_ERROR_HANDLE), line.data(), static_cast<DWORD>(line.size()),
                   &written, nullptr))
        MessageBoxW(nullptr, toUtf16(reason).c_str(), toUtf16(windowTitle).c_str(), MB_ICONERROR);
}

} // namespace quarn::host
