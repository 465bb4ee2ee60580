#pragma once

#include "app/models/codec/reader.h"
#include "app/models/codec/writer.h"

// What the generated field tables are made of.

namespace quarn {

/// The codec of fields of type T. Nested records go by AnyRef and AnyList, so about thirty of these
/// serve all records.
template <typename T>
inline constexpr FieldCodec codecOf = {
    .read =
        [](const Input& input, void* value) {
            if (input.value.isNull())
                readMissing(input, *static_cast<T*>(value));
            else
                readValue(input, *static_cast<T*>(value));
        },
    .write = [](JsonWriter& writer, const Field& field,
                const void* value) { writeValue(writer, field, *static_cast<const T*>(value)); },
};

/// The codec of an entity's edges, which lie inside it. Without JSON they keep their empty lists.
inline constexpr FieldCodec edgesCodec = {
    .read =
        [](const Input& input, void* edges) {
            if (!input.value.isNull())
                readFields(input, edges);
        },
    .write = [](JsonWriter& writer, const Field& field,
                const void* edges) { writeFields(writer, *field.record, edges); },
};

/// Shares a new record. Unlike make_shared this instantiates next to nothing for each type.
AnyRef shareRecord(void* record, void (*destroy)(void*));

template <typename T>
AnyRef createRecord() {
    return shareRecord(new T, [](void* record) { delete static_cast<T*>(record); });
}

} // namespace quarn
