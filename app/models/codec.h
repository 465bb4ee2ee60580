#pragma once

#include "app/models/json/json_value.h"
#include "app/models/list.h"

// Turns JSON into records and back. Decoding shares no state, so it may run on a worker thread; it
// throws DecodeError and then leaves nothing behind. Encoding never fails.

namespace quarn {

struct RecordType;

// For callers that know the type only at run time; see findRecordType.
AnyRef decodeRecord(const RecordType& type, QByteArrayView json);
AnyRef decodeAnswer(const RecordType& type, QByteArrayView json);
AnyList decodeList(const RecordType& type, QByteArrayView json);
QByteArray encodeRecord(const RecordType& type, const void* record);
QByteArray encodeList(const RecordType& type, const AnyList& records);

template <typename T>
concept RecordStruct = requires { T::recordType; };

/// The record in the text of a JSON object.
template <RecordStruct T>
Ref<T> decodeRecord(QByteArrayView json) {
    return Ref<T>::adopt(decodeRecord(T::recordType, json));
}

/// The record in a whole answer of the backend. `{}` is the empty record, whose fields take their
/// defaults; an object with keys, none of them the record's, such as `{"error": "…"}`, is
/// something else and fails. Records inside it keep the rules above.
template <RecordStruct T>
Ref<T> decodeAnswer(QByteArrayView json) {
    return Ref<T>::adopt(decodeAnswer(T::recordType, json));
}

/// The records in the text of a JSON array. The backend sends null for an empty list.
template <RecordStruct T>
List<T> decodeList(QByteArrayView json) {
    List<T> records;
    static_cast<AnyList&>(records) = decodeList(T::recordType, json);
    return records;
}

/// The compact JSON text, as UTF-8.
template <RecordStruct T>
QByteArray encodeJson(const T& record) {
    return encodeRecord(T::recordType, &record);
}

template <RecordStruct T>
QByteArray encodeJson(const Ref<T>& record) {
    return encodeRecord(T::recordType, record.get());
}

template <RecordStruct T>
QByteArray encodeJson(const List<T>& records) {
    return encodeList(T::recordType, records);
}

// The same for a JsonValue. These go by way of the text, so prefer the functions above for anything
// large.

/// A record that the backend sends other than as an HTTP answer, such as the payload of a frame or
/// the data of a push message, follows the rules of an answer: there is no lenient way from a
/// JsonValue to a record.
template <RecordStruct T>
Ref<T> decodeAnswer(const JsonObject& object) {
    return decodeAnswer<T>(JsonValue(object).encode());
}

template <RecordStruct T>
List<T> parseList(const JsonValue& array) {
    return decodeList<T>(array.encode());
}

template <typename Encodable>
    requires requires(const Encodable& value) { encodeJson(value); }
JsonValue toJson(const Encodable& value) {
    return JsonValue::parse(encodeJson(value));
}

} // namespace quarn
