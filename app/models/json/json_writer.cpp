#include "app/models/json/json_writer.h"

#include <array>
#include <charconv>
#include <cmath>

namespace quarn {

namespace {

/// The letter after the backslash for a character that has a short escape, else 0.
char shortEscape(char character) {
    constexpr std::string_view characters = "\"\\\b\f\n\r\t";
    constexpr std::string_view letters = "\"\\bfnrt";
    const size_t index = characters.find(character);
    return index == std::string_view::npos ? '\0' : letters[index];
}

} // namespace

void JsonWriter::beginObject() {
    beginValue();
    m_text += '{';
    m_needsComma = false;
}

void JsonWriter::endObject() {
    m_text += '}';
    m_needsComma = true;
}

void JsonWriter::beginArray() {
    beginValue();
    m_text += '[';
    m_needsComma = false;
}

void JsonWriter::endArray() {
    m_text += ']';
    m_needsComma = true;
}

void JsonWriter::key(std::string_view key) {
    beginValue();
    quoted(key);
    m_text += ':';
    m_needsComma = false;
}

void JsonWriter::null() {
    beginValue();
    m_text += "null";
}

void JsonWriter::flag(bool value) {
    beginValue();
    m_text += value ? "true" : "false";
}

void JsonWriter::integer(qint64 value) {
    beginValue();
    m_text += QByteArray::number(value);
}

void JsonWriter::real(double value) {
    if (!std::isfinite(value))
        return null();

    // The shortest digits that read back exactly, with an exponent only for extreme magnitudes.
    const double magnitude = std::abs(value);
    const bool plain = magnitude == 0 || (magnitude >= 1e-6 && magnitude < 1e21);
    std::array<char, 40> buffer;
    const auto result =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                      plain ? std::chars_format::fixed : std::chars_format::scientific);
    const QByteArrayView digits(buffer.data(), result.ptr);

    beginValue();
    m_text += digits;
    if (plain && !digits.contains('.'))
        m_text += ".0";
}

void JsonWriter::text(const QString& value) {
    beginValue();
    const QByteArray utf8 = value.toUtf8();
    quoted({utf8.constData(), size_t(utf8.size())});
}

void JsonWriter::beginValue() {
    if (m_needsComma)
        m_text += ',';
    m_needsComma = true;
}

void JsonWriter::quoted(std::string_view utf8) {
    m_text += '"';
    for (const char character : utf8) {
        if (uchar(character) >= 0x20 && character != '"' && character != '\\') {
            m_text += character;
        } else if (const char letter = shortEscape(character)) {
            m_text.append('\\').append(letter);
        } else {
            m_text.append("\\u00").append(QByteArray(1, character).toHex());
        }
    }
    m_text += '"';
}

} // namespace quarn
