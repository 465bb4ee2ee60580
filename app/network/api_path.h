#pragma once

#include <QString>

namespace quarn {

/// Where a request goes: a path below the base URL, or a whole address. Values from outside are
/// appended with `/`, which keeps each of them inside one path segment:
///
///     ApiPath("v2/student/logbook/entry") / id / "data-points"
class ApiPath {
public:
    ApiPath() = default;
    /// Takes `encoded` as it stands.
    ApiPath(QString encoded);
    ApiPath(const char* encoded) : ApiPath(QString::fromUtf8(encoded)) {}

    ApiPath operator/(const QString& segment) const;
    ApiPath operator/(qint64 segment) const;
    /// Appends a segment that must not appear in logs or error details.
    ApiPath withSecret(const QString& segment) const;

    /// False once a segment was "", "." or "..". Such a path is never sent.
    bool isValid() const { return m_valid; }
    bool isAbsolute() const { return m_encoded.startsWith(u"http"); }

    const QString& encoded() const { return m_encoded; }
    /// The path without query and secrets.
    const QString& shown() const { return m_shown; }

private:
    QString m_encoded;
    QString m_shown;
    bool m_valid = true;
};

} // namespace quarn
