#include "app/models/json/json_value.h"

#include "app/models/json/json_document.h"
#include "app/models/json/json_writer.h"

namespace quarn {

namespace {

JsonValue valueOf(const JsonView& view) {
    switch (view.kind()) {
    case JsonView::Kind::null: break;
    case JsonView::Kind::flag: return view.flag();
    case JsonView::Kind::integer: return view.integer();
    case JsonView::Kind::real: return view.real();
    case JsonView::Kind::text: return toQString(view.text());
    case JsonView::Kind::array: {
        JsonArray array;
        view.forEachElement([&](const JsonView& element) { array.push_back(valueOf(element)); });
        return array;
    }
    case JsonView::Kind::object: {
        JsonObject object;
        view.forEachMember([&](std::string_view key, const JsonView& value) {
            object.insert(toQString(key), valueOf(value));
        });
        return object;
    }
    }
    return {};
}

struct ValueWriter {
    JsonWriter& writer;

    void operator()(std::monostate) const { writer.null(); }
    void operator()(bool flag) const { writer.flag(flag); }
    void operator()(qint64 integer) const { writer.integer(integer); }
    void operator()(double real) const { writer.real(real); }
    void operator()(const QString& text) const { writer.text(text); }

    void operator()(const std::shared_ptr<const JsonArray>& array) const {
        writer.beginArray();
        for (const JsonValue& element : *array)
            element.write(writer);
        writer.endArray();
    }

    void operator()(const std::shared_ptr<const JsonObject>& object) const {
        writer.beginObject();
        for (const auto& [key, value] : *object) {
            writer.key(key.toStdString());
            value.write(writer);
        }
        writer.endObject();
    }
};

} // namespace

JsonValue::JsonValue(JsonArray array)
    : m_value(std::make_shared<const JsonArray>(std::move(array))) {}

JsonValue::JsonValue(JsonObject object)
    : m_value(std::make_shared<const JsonObject>(std::move(object))) {}

JsonValue::JsonValue(const JsonView& view) : JsonValue(valueOf(view)) {}

JsonValue JsonValue::parse(QByteArrayView text) {
    return valueOf(JsonDocument(text).root());
}

std::optional<JsonValue> JsonValue::tryParse(QByteArrayView text) {
    const std::optional<JsonDocument> document = JsonDocument::tryRead(text);
    return document ? std::optional(valueOf(document->root())) : std::nullopt;
}

QByteArray JsonValue::encode() const {
    JsonWriter writer;
    write(writer);
    return writer.take();
}

void JsonValue::write(JsonWriter& writer) const {
    std::visit(ValueWriter{writer}, m_value);
}

bool JsonValue::toBool(bool fallback) const {
    return isBool() ? std::get<bool>(m_value) : fallback;
}

qint64 JsonValue::toInteger(qint64 fallback) const {
    if (const double* real = std::get_if<double>(&m_value))
        return wholePart(*real).value_or(fallback);
    return isInteger() ? std::get<qint64>(m_value) : fallback;
}

double JsonValue::toDouble(double fallback) const {
    if (const double* real = std::get_if<double>(&m_value))
        return *real;
    return isInteger() ? double(std::get<qint64>(m_value)) : fallback;
}

QString JsonValue::toString(const QString& fallback) const {
    return isString() ? std::get<QString>(m_value) : fallback;
}

const JsonArray& JsonValue::toArray() const& {
    static const JsonArray none;
    return isArray() ? *std::get<SharedArray>(m_value) : none;
}

const JsonObject& JsonValue::toObject() const& {
    static const JsonObject none;
    return isObject() ? *std::get<SharedObject>(m_value) : none;
}

// A temporary hands out copies, so that a range-for over `parse(text).toArray()` does not dangle.
JsonArray JsonValue::toArray() const&& {
    return toArray();
}

JsonObject JsonValue::toObject() const&& {
    return toObject();
}

JsonValue JsonValue::operator[](const QString& key) const {
    return toObject().value(key);
}

JsonValue JsonValue::operator[](qsizetype index) const {
    const JsonArray& array = toArray();
    return index >= 0 && index < std::ssize(array) ? array[size_t(index)] : JsonValue();
}

std::optional<qint64> wholePart(double real) {
    constexpr double limit = 0x1p63;
    if (real >= -limit && real < limit)
        return qint64(real);
    return std::nullopt;
}

} // namespace quarn
