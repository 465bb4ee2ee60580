#pragma once

#include <string>
#include <vector>

namespace quarn::host {

/// Writes to the console that started the program, or to a new one under a debugger.
void attachConsole();

/// The arguments of `commandLine` after the program's name, as UTF-8. One that cannot be converted
/// is empty, so the others keep their places.
std::vector<std::string> entryArguments(const wchar_t* commandLine);

} // namespace quarn::host
