/*
 * Fills records from parsed JSON, guided by their field tables. For an object, readFields matches
 * keys to fields and hands each value to the field's codec, which comes back to the overloads of
 * readValue and readMissing here; nested records and lists recurse through the same functions.
 * Each Input points to its parent on the call stack, and a failure follows that chain to name the
 * exact place. Strict fields refuse what others convert or replace by a default.
 */
#include "app/models/codec/reader.h"

#include "app/models/json/json_value.h"

#include <QVarLengthArray>

namespace quarn {

namespace {

using Kind = JsonView::Kind;

// The path is built from the outermost value inwards. An element adds just its index, as its
// parent already names the list: the id in the third element of items in record R becomes
// R.items[2].id.
std::string pathOf(const Input& input) {
    if (!input.parent)
        return std::string(input.field.key);
    if (input.index >= 0)
        return pathOf(*input.parent) + '[' + std::to_string(input.index) + ']';
    return pathOf(*input.parent) + '.' + std::string(input.field.key);
}

std::string_view describe(Kind kind) {
    switch (kind) {
    case Kind::null: return "null";
    case Kind::flag: return "true or false";
    case Kind::integer: return "a 64-bit integer without fraction or exponent";
    case Kind::real: return "a number";
    case Kind::text: return "a text";
    case Kind::array: return "an array";
    case Kind::object: return "an object";
    }
    return {};
}

/// The place of the field with `key`, or the number of fields. The search begins at `expected`:
/// the backend sends keys in the order of the schema, so the first comparison usually hits.
size_t findField(std::span<const Field> fields, std::string_view key, size_t expected) {
    // With fields a, b, c and expected 1, the key a is compared with b and c and then found by the
    // second loop. An expected place behind the last field skips this loop, and the second one
    // covers them all.
    for (size_t i = expected; i < fields.size(); ++i) {
        if (fields[i].key == key)
            return i;
    }
    for (size_t i = 0; i < expected; ++i) {
        if (fields[i].key == key)
            return i;
    }
    return fields.size();
}

} // namespace

void Input::failExpecting(Kind kind) const {
    fail("expected " + std::string(describe(kind)));
}

void Input::fail(std::string_view problem) const {
    throw DecodeError(pathOf(*this) + ": " + std::string(problem));
}

void readFields(const Input& input, void* record) {
    input.expect(Kind::object);
    const std::span<const Field> fields = input.field.record->fields;

    // Collected first, so that of a repeated key only the last value is read.
    QVarLengthArray<JsonView, 16> values(std::ssize(fields));
    size_t expected = 0;
    input.value.forEachMember([&](std::string_view key, const JsonView& value) {
        if (const size_t found = findField(fields, key, expected); found < fields.size()) {
            values[qsizetype(found)] = value;
            // An unknown key leaves the expected place alone, so the keys after it still hit at
            // the first comparison.
            expected = found + 1;
        }
    });

    const JsonView* value = values.constData();
    // Fields are read in the order of the table, whether their key was sent or not; the codec
    // decides what a missing value means.
    for (const Field& field : fields)
        field.codec->read({*value++, field, &input}, static_cast<char*>(record) + field.offset);
}

void readValue(const Input& input, QString& text) {
    input.expect(Kind::text);
    text = toQString(input.value.text());
}

void readValue(const Input& input, qint64& integer) {
    // A strict field takes only a number written as an integer. Others also accept one such as
    // 5.0, of which the whole part is kept.
    if (input.field.strict || input.value.kind() == Kind::integer) {
        input.expect(Kind::integer);
        integer = input.value.integer();
        return;
    }
    input.expect(Kind::real);
    const std::optional<qint64> whole = wholePart(input.value.real());
    if (!whole)
        input.fail("the number does not fit 64 bits");
    integer = *whole;
}

void readValue(const Input& input, double& real) {
    // A number written without a fraction, such as 5, is just as good for a real field.
    if (input.value.kind() != Kind::integer)
        input.expect(Kind::real);
    real = input.value.real();
}

void readValue(const Input& input, bool& flag) {
    input.expect(Kind::flag);
    flag = input.value.flag();
}

void readValue(const Input& input, DateTime& date) {
    input.expect(Kind::text);
    const std::optional<DateTime> parsed = DateTime::tryParse(input.value.text());
    if (!parsed)
        input.fail("expected an ISO-8601 date");
    date = *parsed;
}

void readValue(const Input& input, AnyRef& record) {
    record = input.field.record->create();
    readFields(input, record.storage().get());
}

void readValue(const Input& input, AnyParentRef& record) {
    AnyRef owned;
    readValue(input, owned);
    record = AnyParentRef(std::move(owned));
}

void readValue(const Input& input, AnyList& records) {
    input.expect(Kind::array);
    records.reserve(input.value.sizeHint());
    input.value.forEachElement([&](const JsonView& element) {
        AnyRef record;
        // The size before the append is the index of this element, which a failure path needs.
        // Elements do not pass through readMissing, so a null among them fails as not being an
        // object.
        readValue(input.child(element, records.size()), record);
        records.appendItem(std::move(record));
    });
}

// The result is the place of the text among the keys. For a field that is not strict, null or an
// unknown text gives 0, so the first key serves as the fallback; a value of another kind still
// fails.
size_t readEnumIndex(const Input& input, std::span<const char* const> keys) {
    if (input.value.kind() == Kind::text) {
        if (const auto found = std::ranges::find(keys, input.value.text()); found != keys.end())
            return size_t(found - keys.begin());
    }
    if (input.field.strict) {
        std::string supported;
        for (const char* key : keys)
            supported.append(supported.empty() ? "" : ", ").append(key);
        input.fail("expected one of " + supported);
    }
    if (!input.value.isNull())
        input.expect(Kind::text);
    return 0;
}

// A date that was not sent becomes the moment of decoding, so reading the same text twice can give
// different records.
void readMissing(const Input&, DateTime& date) {
    date = DateTime::now();
}

// An optional record that is missing leaves the reference as it was, while a required one fails.
void readMissing(const Input& input, AnyRef&) {
    if (!input.field.optional)
        input.failExpecting(Kind::object);
}

// A missing list does not fail even when it is required: it then stays empty, and only an optional
// one is marked as absent.
void readMissing(const Input& input, AnyList& records) {
    if (input.field.optional)
        records.setAbsent();
}

bool readMapKey(std::string_view text, QString& key) {
    key = toQString(text);
    return true;
}

// A key that is not a 64-bit integer is reported by returning false, and the key is then 0.
bool readMapKey(std::string_view text, qint64& key) {
    bool isInteger = false;
    key = QByteArray(text.data(), qsizetype(text.size())).toLongLong(&isInteger);
    return isInteger;
}

// Unless the field is strict, a value that is not a text is kept as its JSON, so 5 becomes the
// text 5. Null leaves the text unchanged.
void readMapValue(const Input& input, QString& text) {
    if (input.field.strict || input.value.kind() == Kind::text)
        readValue(input, text);
    else if (!input.value.isNull())
        text = QString::fromUtf8(JsonValue(input.value).encode());
}

} // namespace quarn
