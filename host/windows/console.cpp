/*
 * Connects the host to a console and turns its command line into UTF-8 arguments.
 */
#include "host/windows/console.h"

#include "host/windows/text.h"

#include <windows.h>

#include <shellapi.h>

#include <cstdio>

namespace quarn::host {

void attachConsole() {
    // The order decides: a new console is allocated only when the parent has none to attach to and
    // a debugger is present.
    if (AttachConsole(ATTACH_PARENT_PROCESS) || !IsDebuggerPresent() || !AllocConsole())
        return;
    // `app` is loaded later and finds the new streams by itself.
    FILE* reopened = nullptr;
    freopen_s(&reopened, "CONOUT$", "w", stdout);
    freopen_s(&reopened, "CONOUT$", "w", stderr);
}

std::vector<std::string> entryArguments(const wchar_t* commandLine) {
    int count = 0;
    wchar_t** words = CommandLineToArgvW(commandLine, &count);
    if (!words)
        return {};
    std::vector<std::string> arguments;
    for (int i = 1; i < count; ++i)
        arguments.push_back(toUtf8(words[i]));
    // The words share one block, so a single call frees them, after the last has been converted.
    LocalFree(words);
    return arguments;
}

} // namespace quarn::host
