#pragma once

#include <QByteArrayView>
#include <QString>

#include <array>
#include <memory>
#include <optional>
#include <string_view>

namespace quarn {

inline QString toQString(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
}

/// A value inside a JsonDocument, valid while that lives. Each accessor requires its kind.
class JsonView {
public:
    /// `integer` was written without fraction or exponent and fits 64 signed bits; every other
    /// number is `real`.
    enum class Kind : quint8 { null, flag, integer, real, text, array, object };

    /// Null, which is also what a missing key reads as.
    JsonView() = default;

    Kind kind() const { return m_kind; }
    bool isNull() const { return m_kind == Kind::null; }

    bool flag() const;
    qint64 integer() const;
    double real() const;
    std::string_view text() const;

    /// How many elements an array has; only good for reserving, as it saturates at 2^24 - 1.
    qsizetype sizeHint() const;

    /// Calls `visit(JsonView)` for each element of an array.
    template <typename Visit>
    void forEachElement(Visit visit) const {
        forEachChild(&visit, [](void* function, std::string_view, const JsonView& element) {
            (*static_cast<Visit*>(function))(element);
        });
    }

    /// Calls `visit(std::string_view key, JsonView)` for each member of an object, in order.
    template <typename Visit>
    void forEachMember(Visit visit) const {
        forEachChild(&visit, [](void* function, std::string_view key, const JsonView& value) {
            (*static_cast<Visit*>(function))(key, value);
        });
    }

private:
    friend struct JsonParserBridge;
    using Visitor = void (*)(void* function, std::string_view key, const JsonView& child);

    void forEachChild(void* function, Visitor visitor) const;

    std::array<quintptr, 2> m_handle{};
    Kind m_kind = Kind::null;
};

/// Parsed JSON text, read through views without copying. Keeps the parser out of every header.
class JsonDocument {
public:
    /// Deeper nesting is refused, which bounds the recursion of everything that walks a document.
    static constexpr int maxDepth = 256;

    /// Throws DecodeError, whose message begins with `subject`, unless `text` is valid JSON.
    explicit JsonDocument(QByteArrayView text, std::string_view subject = "JSON");
    /// Nothing unless `text` is valid JSON; cheaper than a DecodeError where that is common, as
    /// with a socket's frames.
    static std::optional<JsonDocument> tryRead(QByteArrayView text);
    JsonDocument(JsonDocument&&) noexcept;
    ~JsonDocument();

    const JsonView& root() const { return m_root; }

private:
    struct Parser;
    JsonDocument();
    /// What is wrong with `text`, or null.
    const char* read(QByteArrayView text);

    std::unique_ptr<Parser> m_parser;
    JsonView m_root;
};

} // namespace quarn
