/*
 * Wraps registry, power, process and accessibility calls of the Windows API in standard C++ types;
 * failures come back as `false` or an empty optional. The functions share no state. A scheme is
 * registered through `writeUserValue`, and logging off goes through `runSystemProgram`, which
 * blocks its caller.
 */
#include "app/platform/windows/win32_services.h"

#include <windows.h>

namespace quarn::win32 {
namespace {

bool writeUserValue(const std::wstring& key, const wchar_t* name, const std::wstring& text) {
    // REG_SZ data is counted in bytes with its terminator: three characters take (3 + 1) * 2 = 8
    // bytes.
    const auto bytes = static_cast<DWORD>((text.size() + 1) * sizeof(wchar_t));
    return RegSetKeyValueW(HKEY_CURRENT_USER, key.c_str(), name, REG_SZ, text.c_str(), bytes) ==
           ERROR_SUCCESS;
}

} // namespace

bool registerUrlScheme(const std::wstring& scheme, const std::wstring& program) {
    const std::wstring key = LR"(Software\Classes\)" + scheme;
    // A null name writes the key's default value. The quotes around the program and `%1` keep a
    // path or link with spaces in one argument.
    return writeUserValue(key, nullptr, L"URL:" + scheme) &&
           writeUserValue(key, L"URL Protocol", L"") &&
           writeUserValue(key + LR"(\shell\open\command)", nullptr, L'"' + program + LR"(" "%1")");
}

void setKeepAwake(bool enabled) {
    // ES_CONTINUOUS alone clears the thread's earlier request, so switching off must happen on the
    // thread that switched on.
    SetThreadExecutionState(enabled ? ES_CONTINUOUS | ES_DISPLAY_REQUIRED | ES_SYSTEM_REQUIRED
                                    : ES_CONTINUOUS);
}

std::optional<unsigned long> runSystemProgram(const std::wstring& name,
                                              const std::wstring& arguments) {
    constexpr DWORD patienceMilliseconds = 30'000;
    wchar_t folder[MAX_PATH]{};
    if (!GetSystemDirectoryW(folder, MAX_PATH))
        return std::nullopt;
    const std::wstring program = folder + (L'\\' + name);
    // CreateProcessW may write into the command line, so it needs a mutable string of its own.
    std::wstring commandLine = L'"' + program + L"\" " + arguments;

    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    if (!CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, FALSE,
                        CREATE_NO_WINDOW, nullptr, nullptr, &startup, &process))
        return std::nullopt;
    CloseHandle(process.hThread);
    DWORD code = 0;
    // The exit code is read only after the process has ended; a running one would report
    // STILL_ACTIVE. After a timeout the program runs on.
    const bool ended =
        WaitForSingleObject(process.hProcess, patienceMilliseconds) == WAIT_OBJECT_0 &&
        GetExitCodeProcess(process.hProcess, &code);
    CloseHandle(process.hProcess);
    return ended ? std::optional<unsigned long>(code) : std::nullopt;
}

std::optional<unsigned long> logOff() {
    return runSystemProgram(L"shutdown.exe", L"/l");
}

bool isScreenReaderRunning() {
    BOOL running = FALSE;
    return SystemParametersInfoW(SPI_GETSCREENREADER, 0, &running, 0) && running;
}

bool isHighContrastOn() {
    HIGHCONTRASTW contrast{};
    // Windows checks the size field before it fills the structure.
    contrast.cbSize = sizeof contrast;
    return SystemParametersInfoW(SPI_GETHIGHCONTRAST, sizeof contrast, &contrast, 0) &&
           (contrast.dwFlags & HCF_HIGHCONTRASTON) != 0;
}

} // namespace quarn::win32
