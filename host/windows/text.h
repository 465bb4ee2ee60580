#pragma once

#include <string>
#include <string_view>

namespace quarn::host {

/// Empty when `text` is not valid UTF-16.
std::string toUtf8(std::wstring_view text);

std::wstring toUtf16(std::string_view text);

} // namespace quarn::host
