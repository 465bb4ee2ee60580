/*
 * Builds a request path in two forms side by side, one to send and one to show, where each step
 * returns a longer copy and leaves the original as it was.
 */
#include "app/network/api_path.h"

#include <QUrl>

namespace quarn {

ApiPath::ApiPath(QString encoded) : m_encoded(std::move(encoded)) {
    m_shown = isAbsolute() ? QUrl(m_encoded).toString(QUrl::RemoveUserInfo | QUrl::RemoveQuery |
                                                      QUrl::RemoveFragment)
                           : m_encoded.section(u'?', 0, 0);
}

ApiPath ApiPath::operator/(const QString& segment) const {
    // A slash inside the value is encoded too: "a/b" becomes "/a%2Fb" and stays one segment.
    const QString suffix = u'/' + QString::fromLatin1(QUrl::toPercentEncoding(segment));
    ApiPath longer = *this;
    longer.m_encoded += suffix;
    longer.m_shown += suffix;
    // Percent-encoding leaves dots as they are, so these two are caught here. Once false, the flag
    // stays false for every longer path.
    longer.m_valid = m_valid && !segment.isEmpty() && segment != u"." && segment != u"..";
    return longer;
}

ApiPath ApiPath::operator/(qint64 segment) const {
    return *this / QString::number(segment);
}

ApiPath ApiPath::withSecret(const QString& segment) const {
    ApiPath longer = *this / segment;
    // Starts from this path's shown form, because the longer one already contains the segment.
    longer.m_shown = m_shown + "/***";
    return longer;
}

} // namespace quarn
