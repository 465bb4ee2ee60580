#include "tools/stand_in/http/pattern.h"

#include "tools/stand_in/http/request.h"

#include <QUrl>

namespace quarn::stand_in {

Pattern::Pattern(const QString& text)
    : m_method(text.section(' ', 0, 0)),
      m_segments(text.section(' ', 1).split('/', Qt::SkipEmptyParts)),
      m_openEnded(text.endsWith('*')) {
    m_segments.removeAll("*");
}

std::optional<QMap<QString, QString>> Pattern::match(const Request& request) const {
    if (m_method != "*" && m_method != request.method)
        return std::nullopt;
    const QStringList segments = request.path.split('/', Qt::SkipEmptyParts);
    if (m_openEnded ? segments.size() < m_segments.size() : segments.size() != m_segments.size())
        return std::nullopt;
    QMap<QString, QString> parameters;
    for (qsizetype index = 0; index < m_segments.size(); ++index) {
        const QString& wanted = m_segments[index];
        // Decoding comes after the split, so an encoded slash stays inside its parameter. Fixed
        // segments are compared undecoded.
        if (wanted.startsWith('{'))
            parameters.insert(wanted.sliced(1).chopped(1),
                              QUrl::fromPercentEncoding(segments[index].toUtf8()));
        else if (wanted != segments[index])
            return std::nullopt;
    }
    // The map is empty for a pattern without placeholders; that is still a match, unlike nullopt.
    return parameters;
}

} // namespace quarn::stand_in
