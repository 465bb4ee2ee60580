#pragma once

#include <QString>

#include <optional>
#include <span>
#include <type_traits>

namespace quarn {

/// An enumeration of the schemas. The generator gives each an `enumKeys` overload with the texts
/// that stand for its values in JSON, in the order of the values.
template <typename E>
concept KeyedEnum = std::is_enum_v<E> && requires { enumKeys(E{}); };

template <KeyedEnum E>
QString keyOf(E value) {
    return QString::fromUtf8(enumKeys(value)[size_t(value)]);
}

/// The value whose key is exactly `key`, if there is one.
template <KeyedEnum E>
std::optional<E> fromKey(const QString& key) {
    const std::span<const char* const> keys = enumKeys(E{});
    for (size_t i = 0; i < keys.size(); ++i) {
        if (key == QLatin1StringView(keys[i]))
            return E(i);
    }
    return std::nullopt;
}

} // namespace quarn
