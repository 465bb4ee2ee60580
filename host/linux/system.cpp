#include "host/system.h"

#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>

namespace quarn::host {

std::filesystem::path programDirectory() {
    std::error_code ignored;
    return std::filesystem::read_symlink("/proc/self/exe", ignored).parent_path();
}

std::filesystem::path applicationDataDirectory() {
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data == '/')
        return data;
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local" / "share";
    return {};
}

bool isFile(const std::filesystem::path& path) {
    std::error_code ignored;
    const auto status = std::filesystem::status(path, ignored);
    return std::filesystem::exists(status) && !std::filesystem::is_directory(status);
}

QuarnEngineEntry loadEngineEntry(const std::filesystem::path& dataDirectory, std::string& error) {
    // Local, so that the plugins that Qt loads before the window appears look up their symbols
    // among their own libraries rather than first among all of those of `app`, which held the
    // window back by half a millisecond.
    void* library = dlopen((dataDirectory / "libapp.so").c_str(), RTLD_LAZY | RTLD_LOCAL);
    void* entry = library ? dlsym(library, QUARN_ENGINE_ENTRY_NAME) : nullptr;
    if (!entry)
        error = dlerror();
    return reinterpret_cast<QuarnEngineEntry>(entry);
}

void reportFailure(const std::string& reason) {
    std::fprintf(stderr, "%s\n", reason.c_str());
}

} // namespace quarn::host
