#include "host/windows/text.h"

#include <windows.h>

namespace quarn::host {

std::string toUtf8(std::wstring_view text) {
    const auto convert = [&](char* target, int capacity) {
        return WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, text.data(),
                                   static_cast<int>(text.size()), target, capacity, nullptr,
                                   nullptr);
    };
    const int length = convert(nullptr, 0);
    std::string result(static_cast<std::size_t>(length), '\0');
    return convert(result.data(), length) == length ? result : std::string();
}

std::wstring toUtf16(std::string_view text) {
    // UTF-16 never takes more units than UTF-8 takes bytes.
    std::wstring result(text.size(), L'\0');
    const int size = static_cast<int>(text.size());
    const int length = MultiByteToWideChar(CP_UTF8, 0, text.data(), size, result.data(), size);
    result.resize(static_cast<std::size_t>(length));
    return result;
}

} // namespace quarn::host
