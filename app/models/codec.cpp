#include "app/models/codec.h"

#include "app/models/codec/reader.h"
#include "app/models/codec/writer.h"

namespace quarn {

namespace {

/// Stands for the outermost value, so that every path in a failure begins with the record's name.
Field rootField(const RecordType& type) {
    return {.key = type.name, .record = &type};
}

/// Whether the object has keys and none of them is one of the record's.
bool holdsOnlyStrangeKeys(const JsonView& object, const RecordType& type) {
    bool hasKeys = false;
    bool holds = false;
    object.forEachMember([&](std::string_view key, const JsonView&) {
        hasKeys = true;
        holds = holds || std::ranges::any_of(
                             type.fields, [key](const Field& field) { return field.key == key; });
    });
    return hasKeys && !holds;
}

AnyRef readRecord(const JsonView& root, const RecordType& type) {
    AnyRef record;
    readValue({root, rootField(type)}, record);
    return record;
}

} // namespace

AnyRef decodeRecord(const RecordType& type, QByteArrayView json) {
    const JsonDocument document(json, type.name);
    return readRecord(document.root(), type);
}

AnyRef decodeAnswer(const RecordType& type, QByteArrayView json) {
    const JsonDocument document(json, type.name);
    const JsonView& root = document.root();
    // `{}` is the empty record, as a backend that leaves out empty fields sends it; a record
    // without keys is recognised by nothing, and so by any object.
    if (root.kind() == JsonView::Kind::object && !type.fields.empty() &&
        holdsOnlyStrangeKeys(root, type))
        throw DecodeError(std::string(type.name) + ": the object holds none of the record's keys");
    return readRecord(root, type);
}

AnyList decodeList(const RecordType& type, QByteArrayView json) {
    const JsonDocument document(json, type.name);
    AnyList records;
    if (!document.root().isNull())
        readValue({document.root(), rootField(type)}, records);
    return records;
}

QByteArray encodeRecord(const RecordType& type, const void* record) {
    JsonWriter writer;
    writeFields(writer, type, record);
    return writer.take();
}

QByteArray encodeList(const RecordType& type, const AnyList& records) {
    JsonWriter writer;
    writeValue(writer, rootField(type), records);
    return writer.take();
}

} // namespace quarn
