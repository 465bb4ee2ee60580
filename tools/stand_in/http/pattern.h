#pragma once

#include <QMap>
#include <QStringList>

#include <optional>

namespace quarn::stand_in {

struct Request;

/// Selects requests by method and path: "PUT v2/student/question/{id}/save". A "{name}" stands for
/// one segment, a final "*" for all that follows, the method "*" for any, and "*" alone for all.
class Pattern {
public:
    explicit Pattern(const QString& text);

    /// The decoded segments by name, or nothing when the request is another one.
    std::optional<QMap<QString, QString>> match(const Request& request) const;

private:
    QString m_method;
    QStringList m_segments;
    bool m_openEnded = false;
};

} // namespace quarn::stand_in
