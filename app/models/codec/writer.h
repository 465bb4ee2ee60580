/*
 * Chooses at compile time how a field's value becomes JSON; each writeValue writes exactly one
 * value. The templates unwrap optionals, lists and maps and pass what is inside back to writeValue
 * with the same Field, whose `record` names the type of nested records. Since JsonWriter is in
 * this namespace, argument-dependent lookup also finds overloads declared further down.
 */
#pragma once

#include "app/models/codec/record_type.h"
#include "app/models/enumeration.h"
#include "app/models/json/json_writer.h"
#include "app/models/list.h"
#include "app/models/ordered_map.h"
#include "core/date_time.h"

#include <QList>

#include <optional>

namespace quarn {

/// Writes the record at `record` as an object of all its fields, or null for no record.
void writeFields(JsonWriter& writer, const RecordType& type, const void* record);

void writeValue(JsonWriter& writer, const Field& field, const QString& text);
// Integers have to arrive as qint64: a plain int converts equally well to qint64, double and bool,
// so the call would be ambiguous.
void writeValue(JsonWriter& writer, const Field& field, qint64 integer);
void writeValue(JsonWriter& writer, const Field& field, double real);
void writeValue(JsonWriter& writer, const Field& field, bool flag);
void writeValue(JsonWriter& writer, const Field& field, const DateTime& date);
void writeValue(JsonWriter& writer, const Field& field, const AnyRef& record);
void writeValue(JsonWriter& writer, const Field& field, const AnyParentRef& record);
void writeValue(JsonWriter& writer, const Field& field, const AnyList& records);

template <KeyedEnum E>
void writeValue(JsonWriter& writer, const Field&, E value) {
    // keyOf uses the value as an index into the keys, so it has to be one that has a key.
    writer.text(keyOf(value));
}

template <typename T>
void writeValue(JsonWriter& writer, const Field& field, const std::optional<T>& optional) {
    if (optional)
        writeValue(writer, field, *optional);
    else
        writer.null();
}

template <typename T>
void writeValue(JsonWriter& writer, const Field& field, const QList<T>& list) {
    writer.beginArray();
    for (const T& element : list)
        writeValue(writer, field, element);
    writer.endArray();
}

template <typename Key, typename Value>
void writeValue(JsonWriter& writer, const Field& field, const OrderedMap<Key, Value>& map) {
    writer.beginObject();
    for (const auto& [key, value] : map) {
        // JSON keys are texts, so the integer key 7 is written as "7".
        if constexpr (std::integral<Key>)
            writer.key(std::to_string(key));
        else
            writer.key(key.toStdString());
        writeValue(writer, field, value);
    }
    writer.endObject();
}

} // namespace quarn
