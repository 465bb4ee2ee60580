#include "app/models/json/json_document.h"

#include "app/models/json/decode_error.h"

#include <simdjson.h>

#include <bit>

namespace quarn {

using simdjson::dom::element;
using simdjson::dom::element_type;

/// Converts between the parser's elements and the opaque views of the header.
struct JsonParserBridge {
    static JsonView view(element value) {
        JsonView view;
        view.m_handle = std::bit_cast<decltype(view.m_handle)>(value);
        view.m_kind = kindOf(value.type());
        return view;
    }

    static element unwrap(const JsonView& view) { return std::bit_cast<element>(view.m_handle); }

    static JsonView::Kind kindOf(element_type type) {
        switch (type) {
        case element_type::NULL_VALUE: break;
        case element_type::BOOL: return JsonView::Kind::flag;
        case element_type::INT64: return JsonView::Kind::integer;
        case element_type::UINT64:
        case element_type::DOUBLE: return JsonView::Kind::real;
        case element_type::STRING: return JsonView::Kind::text;
        case element_type::ARRAY: return JsonView::Kind::array;
        case element_type::OBJECT: return JsonView::Kind::object;
        }
        return JsonView::Kind::null;
    }
};

bool JsonView::flag() const {
    return JsonParserBridge::unwrap(*this).get_bool().value();
}

qint64 JsonView::integer() const {
    return JsonParserBridge::unwrap(*this).get_int64().value();
}

double JsonView::real() const {
    return JsonParserBridge::unwrap(*this).get_double().value();
}

std::string_view JsonView::text() const {
    return JsonParserBridge::unwrap(*this).get_string().value();
}

qsizetype JsonView::sizeHint() const {
    return qsizetype(JsonParserBridge::unwrap(*this).get_array().value().size());
}

void JsonView::forEachChild(void* function, Visitor visitor) const {
    const element self = JsonParserBridge::unwrap(*this);
    if (m_kind == Kind::array) {
        const simdjson::dom::array array = self.get_array().value();
        for (const element child : array)
            visitor(function, {}, JsonParserBridge::view(child));
    } else {
        const simdjson::dom::object object = self.get_object().value();
        for (const auto [key, child] : object)
            visitor(function, key, JsonParserBridge::view(child));
    }
}

struct JsonDocument::Parser : simdjson::dom::parser {};

JsonDocument::JsonDocument() : m_parser(std::make_unique<Parser>()) {}

JsonDocument::JsonDocument(QByteArrayView text, std::string_view subject) : JsonDocument() {
    if (const char* error = read(text))
        throw DecodeError(std::string(subject) + ": unreadable. " + error);
}

std::optional<JsonDocument> JsonDocument::tryRead(QByteArrayView text) {
    JsonDocument document;
    if (document.read(text))
        return std::nullopt;
    return document;
}

const char* JsonDocument::read(QByteArrayView text) {
    // Windows editors put a byte order mark in front of the files they save.
    constexpr QByteArrayView byteOrderMark = "\xEF\xBB\xBF";
    if (text.startsWith(byteOrderMark))
        text = text.sliced(byteOrderMark.size());

    element root;
    auto error =
        text.isEmpty() ? simdjson::EMPTY : m_parser->allocate(size_t(text.size()), maxDepth);
    if (!error)
        error = m_parser->parse(text.data(), size_t(text.size())).get(root);
    if (error)
        return simdjson::error_message(error);
    m_root = JsonParserBridge::view(root);
    return nullptr;
}

JsonDocument::JsonDocument(JsonDocument&&) noexcept = default;
JsonDocument::~JsonDocument() = default;

} // namespace quarn
