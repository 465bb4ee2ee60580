/*
 * Writes records as JSON by walking their schema: writeFields emits each key and hands the field's
 * address to its codec, while a writeValue emits a single value. The two call each other for
 * records inside records, so the nesting follows the data until an empty reference ends it with
 * null.
 */
#include "app/models/codec/writer.h"

namespace quarn {

void writeFields(JsonWriter& writer, const RecordType& type, const void* record) {
    if (!record)
        return writer.null();
    writer.beginObject();
    for (const Field& field : type.fields) {
        writer.key(field.key);
        // Offsets count bytes, hence the char pointer; `record` has to point at an object of
        // exactly `type`.
        field.codec->write(writer, field, static_cast<const char*>(record) + field.offset);
    }
    writer.endObject();
}

void writeValue(JsonWriter& writer, const Field&, const QString& text) {
    writer.text(text);
}

void writeValue(JsonWriter& writer, const Field&, qint64 integer) {
    writer.integer(integer);
}

void writeValue(JsonWriter& writer, const Field&, double real) {
    writer.real(real);
}

void writeValue(JsonWriter& writer, const Field&, bool flag) {
    writer.flag(flag);
}

void writeValue(JsonWriter& writer, const Field&, const DateTime& date) {
    writer.text(date.toIso8601());
}

void writeValue(JsonWriter& writer, const Field& field, const AnyRef& record) {
    writeFields(writer, *field.record, record.storage().get());
}

void writeValue(JsonWriter& writer, const Field& field, const AnyParentRef& record) {
    writeValue(writer, field, record.owned());
}

void writeValue(JsonWriter& writer, const Field& field, const AnyList& records) {
    // Absent and empty differ in the output: null for the one, [] for the other.
    if (records.isAbsent())
        return writer.null();
    writer.beginArray();
    for (const AnyRef& record : std::span(records.items(), size_t(records.size())))
        writeValue(writer, field, record);
    writer.endArray();
}

} // namespace quarn
