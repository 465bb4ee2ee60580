#pragma once

#include "app/models/ref.h"

#include <span>
#include <string_view>

namespace quarn {

class JsonWriter;
struct Field;
struct Input;
struct RecordType;

/// Reads and writes all fields of one C++ type, given their address.
struct FieldCodec {
    void (*read)(const Input& input, void* value);
    void (*write)(JsonWriter& writer, const Field& field, const void* value);
};

/// One line of a schema, as the codec needs it.
struct Field {
    std::string_view key;
    size_t offset = 0;
    const FieldCodec* codec = nullptr;
    /// The record that the field holds, alone or in a list or map.
    const RecordType* record = nullptr;
    /// A missing value leaves the field empty or absent.
    bool optional = false;
    /// No lenience: an integer refuses 7.0, a map refuses values that it would have to convert,
    /// and an enumeration has no fallback.
    bool strict = false;
};

/// What the codec knows of a record. The generator emits one for each, as `T::recordType`.
struct RecordType {
    std::string_view name;
    std::span<const Field> fields;
    /// Makes a record with every field at its default. Edges have none: they live in their entity.
    AnyRef (*create)() = nullptr;
};

/// Every entity record, sorted by name.
std::span<const RecordType* const> schemaTypes();

/// Every transfer record, sorted by name.
std::span<const RecordType* const> modelTypes();

/// The record of that name in either registry, or null.
const RecordType* findRecordType(std::string_view name);

} // namespace quarn
