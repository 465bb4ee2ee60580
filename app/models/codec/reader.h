#pragma once

#include "app/models/codec/record_type.h"
#include "app/models/enumeration.h"
#include "app/models/json/json_document.h"
#include "app/models/list.h"
#include "app/models/ordered_map.h"
#include "core/date_time.h"

#include <QList>

#include <optional>

namespace quarn {

/// A JSON value on its way into a field. Inputs are chained on the stack, so the path to a value
/// costs nothing until a failure has to name it.
struct Input {
    JsonView value;
    const Field& field;
    const Input* parent = nullptr;
    /// The place in the parent list or map; negative for the field itself.
    qsizetype index = -1;

    Input child(const JsonView& element, qsizetype place) const {
        return {element, field, this, place};
    }

    void expect(JsonView::Kind kind) const {
        if (value.kind() != kind)
            failExpecting(kind);
    }

    [[noreturn]] void failExpecting(JsonView::Kind kind) const;
    [[noreturn]] void fail(std::string_view problem) const;
};

/// Fills the record of type `input.field.record` at `record` from a JSON object.
void readFields(const Input& input, void* record);

// readValue demands a value of the right kind; null is of the wrong kind, as inside a list.

void readValue(const Input& input, QString& text);
void readValue(const Input& input, qint64& integer);
void readValue(const Input& input, double& real);
void readValue(const Input& input, bool& flag);
void readValue(const Input& input, DateTime& date);
void readValue(const Input& input, AnyRef& record);
void readValue(const Input& input, AnyParentRef& record);
void readValue(const Input& input, AnyList& records);

/// The place of the input among `keys`, or 0 when it is missing or unknown.
size_t readEnumIndex(const Input& input, std::span<const char* const> keys);

template <KeyedEnum E>
void readValue(const Input& input, E& value) {
    value = E(readEnumIndex(input, enumKeys(value)));
}

template <typename T>
void readValue(const Input& input, std::optional<T>& optional) {
    readValue(input, optional.emplace());
}

template <typename T>
void readValue(const Input& input, QList<T>& list) {
    input.expect(JsonView::Kind::array);
    list.reserve(input.value.sizeHint());
    input.value.forEachElement([&](const JsonView& element) {
        const Input item = input.child(element, list.size());
        readValue(item, list.emplace_back());
    });
}

// readMissing handles a key that is missing or null. Most fields keep the default they start with.

template <typename T>
void readMissing(const Input& input, T& value) {
    if constexpr (KeyedEnum<T>)
        readValue(input, value);
}
void readMissing(const Input& input, DateTime& date);
void readMissing(const Input& input, AnyRef& record);
void readMissing(const Input& input, AnyList& records);

// Maps are lenient: an entry whose key is of the wrong kind is dropped, null gives a default, and
// any value serves as a text.

bool readMapKey(std::string_view text, QString& key);
bool readMapKey(std::string_view text, qint64& key);
void readMapValue(const Input& input, QString& text);

template <typename T>
void readMapValue(const Input& input, T& value) {
    if (!input.value.isNull())
        readValue(input, value);
    else if constexpr (std::derived_from<T, AnyRef>)
        value = T::adopt(input.field.record->create());
    else
        readMissing(input, value);
}

template <typename Key, typename Value>
void readValue(const Input& input, OrderedMap<Key, Value>& map) {
    input.expect(JsonView::Kind::object);
    qsizetype place = 0;
    input.value.forEachMember([&](std::string_view keyText, const JsonView& member) {
        Value value{};
        readMapValue(input.child(member, place++), value);
        if (Key key{}; readMapKey(keyText, key))
            map.insert(key, std::move(value));
    });
}

} // namespace quarn
