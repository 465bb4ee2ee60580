#include "app/models/codec.h"

#include "app/models/codec/reader.h"
#include "app/models/codec/writer.h"

namespace quarn {

namespace {

/// Stands for the outermost value, so that every path in a failure begins with the record's name.
Field rootField(const RecordType& type) {
    return {.key = type.name, .record = &type};
}

} // namespace

AnyRef decodeRecord(const RecordType& type, QByteArrayView json) {
    const JsonDocument document(json, type.name);
    AnyRef record;
    readValue({document.root(), rootField(type)}, record);
    return record;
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
