/*
 * Parses a list of backend addresses separated by semicolons and tracks the one in use. Every
 * stored address ends in a slash, which both the prefix test for a URL and the cut in the
 * WebSocket address build on.
 */
#include "app/network/base_urls.h"

#include "core/web_address.h"

#include <algorithm>
#include <stdexcept>

namespace quarn {
namespace {

int portOf(const QUrl& url) {
    return url.port(url.scheme() == u"https" ? 443 : 80);
}

bool liesBelow(const QUrl& url, const QUrl& base) {
    return url.scheme() == base.scheme() && url.host() == base.host() &&
           portOf(url) == portOf(base) &&
           url.adjusted(QUrl::NormalizePathSegments).path().startsWith(base.path());
}

} // namespace

BaseUrls::BaseUrls(const QString& setting) {
    for (const QString& entry : setting.split(u';')) {
        const QString address = entry.trimmed();
        if (address.isEmpty())
            continue;
        const QUrl url(address);
        if (url.host().isEmpty() || !isWebAddress(url))
            throw std::invalid_argument("BASE_URL is no web address: " + address.toStdString());
        m_urls.append(address.endsWith(u'/') ? address : address + u'/');
    }
    if (m_urls.isEmpty())
        throw std::invalid_argument("BASE_URL is empty");
}

void BaseUrls::abandon(qsizetype failed) {
    // With two addresses, a failure at 1 gives (1 + 1) % 2 = 0.
    if (m_current == failed)
        m_current = (failed + 1) % size();
}

bool BaseUrls::contains(const QUrl& url) const {
    return std::ranges::any_of(m_urls, [&](const QString& base) { return liesBelow(url, base); });
}

QString BaseUrls::webSocketBase() const {
    QUrl url(first());
    url.setScheme(url.scheme() == u"https" ? "wss" : "ws");
    return url.toString().chopped(1);
}

} // namespace quarn
