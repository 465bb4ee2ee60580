#pragma once

#include <windows.h>

#include <cstdio>
#include <cstdlib>

namespace quarn::host {

/// Ends the process without the clean-up of its DLLs. An ordinary exit first kills the other
/// threads, and MinGW's run time may then wait for ever for a lock that one of them held.
[[noreturn]] inline void endProcess(int exitCode) {
    std::fflush(nullptr);
    TerminateProcess(GetCurrentProcess(), static_cast<UINT>(exitCode));
    std::abort();
}

} // namespace quarn::host
