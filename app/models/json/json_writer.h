#pragma once

#include <QByteArray>
#include <QString>

#include <string_view>

namespace quarn {

/// Writes compact JSON text piece by piece and places the commas itself.
class JsonWriter {
public:
    void beginObject();
    void endObject();
    void beginArray();
    void endArray();

    /// The key of the member whose value is written next, as UTF-8.
    void key(std::string_view key);

    void null();
    void flag(bool value);
    void integer(qint64 value);
    /// A whole number keeps its ".0". JSON has no infinity or NaN: they become null.
    void real(double value);
    void text(const QString& value);

    QByteArray take() { return std::move(m_text); }

private:
    void beginValue();
    void quoted(std::string_view utf8);

    QByteArray m_text;
    bool m_needsComma = false;
};

} // namespace quarn
