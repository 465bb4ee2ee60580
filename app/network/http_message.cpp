/*
 * Joins names and values into a percent-encoded query, leaving out pairs without a value but
 * keeping an empty one as "name=".
 */
#include "app/network/http_message.h"

#include <QByteArrayList>
#include <QUrl>

namespace quarn {

QString encodeQuery(const Query& query) {
    QByteArrayList pairs;
    for (const auto& [name, value] : query) {
        if (value)
            pairs.append(QUrl::toPercentEncoding(name) + '=' + QUrl::toPercentEncoding(*value));
    }
    return QString::fromLatin1(pairs.join('&'));
}

} // namespace quarn
