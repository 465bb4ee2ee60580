#pragma once

#include "app/models/json/decode_error.h"
#include "app/models/ordered_map.h"

#include <QByteArray>
#include <QString>

#include <concepts>
#include <memory>
#include <optional>
#include <variant>
#include <vector>

namespace quarn {

class JsonValue;
class JsonView;
class JsonWriter;

using JsonArray = std::vector<JsonValue>;
using JsonObject = OrderedMap<QString, JsonValue>;

/// Any JSON value, for socket frames and bodies that have no record. Unlike QJsonValue it keeps the
/// order of keys and tells 7 from 7.0. It is immutable and cheap to copy:
///
///     JsonValue frame = JsonObject{{"type", "hello"}, {"payload", toJson(payload)}};
///     QString token = JsonValue::parse(bytes)["payload"]["token"].toString();
class JsonValue {
public:
    JsonValue() = default;
    JsonValue(std::nullptr_t) {}
    template <std::same_as<bool> Flag> // a template, so that no pointer turns into a flag
    JsonValue(Flag flag) : m_value(flag) {}
    template <std::integral Integer>
        requires(!std::same_as<Integer, bool>)
    JsonValue(Integer integer) : m_value(qint64(integer)) {}
    JsonValue(double real) : m_value(real) {}
    JsonValue(QString text) : m_value(std::move(text)) {}
    JsonValue(const char* utf8) : m_value(QString::fromUtf8(utf8)) {}
    JsonValue(JsonArray array);
    JsonValue(JsonObject object);
    template <typename T>
    JsonValue(const std::optional<T>& value) : JsonValue(value ? JsonValue(*value) : JsonValue()) {}
    explicit JsonValue(const JsonView& view);

    /// Throws DecodeError unless `text` is valid JSON.
    static JsonValue parse(QByteArrayView text);
    static std::optional<JsonValue> tryParse(QByteArrayView text);

    /// The compact JSON text, as UTF-8.
    QByteArray encode() const;
    void write(JsonWriter& writer) const;

    bool isNull() const { return std::holds_alternative<std::monostate>(m_value); }
    bool isBool() const { return std::holds_alternative<bool>(m_value); }
    bool isInteger() const { return std::holds_alternative<qint64>(m_value); }
    bool isNumber() const { return isInteger() || std::holds_alternative<double>(m_value); }
    bool isString() const { return std::holds_alternative<QString>(m_value); }
    bool isArray() const { return std::holds_alternative<SharedArray>(m_value); }
    bool isObject() const { return std::holds_alternative<SharedObject>(m_value); }

    // A value of another kind gives the fallback, or an empty container.
    bool toBool(bool fallback = false) const;
    /// Drops a fraction.
    qint64 toInteger(qint64 fallback = 0) const;
    double toDouble(double fallback = 0) const;
    QString toString(const QString& fallback = {}) const;
    const JsonArray& toArray() const&;
    const JsonObject& toObject() const&;
    JsonArray toArray() const&&;
    JsonObject toObject() const&&;

    /// The member or element, or null if there is none.
    JsonValue operator[](const QString& key) const;
    JsonValue operator[](qsizetype index) const;

    /// Equal values have the same text: the order of keys counts, and 7 is not 7.0.
    bool operator==(const JsonValue& other) const { return encode() == other.encode(); }

private:
    using SharedArray = std::shared_ptr<const JsonArray>;
    using SharedObject = std::shared_ptr<const JsonObject>;

    std::variant<std::monostate, bool, qint64, double, QString, SharedArray, SharedObject> m_value;
};

/// The whole part of `real`, or nothing if that does not fit 64 bits.
std::optional<qint64> wholePart(double real);

} // namespace quarn
