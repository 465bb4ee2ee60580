#pragma once

#include "host/embedding.h"

#include <filesystem>
#include <string>

// The little that the shared host code needs of the system; windows/ and linux/ each define it.
namespace quarn::host {

/// The folder of the running program.
std::filesystem::path programDirectory();

/// The user's folder for application data, or empty when the environment names none.
std::filesystem::path applicationDataDirectory();

/// Whether there is an entry at `path` that is not a directory.
bool isFile(const std::filesystem::path& path);

/// Loads `app` for the rest of the process. Returns null and sets `error` when that fails.
QuarnEngineEntry loadEngineEntry(const std::filesystem::path& dataDirectory, std::string& error);

/// Tells the user why the program cannot start.
void reportFailure(const std::string& reason);

} // namespace quarn::host
