#pragma once

#include <QStringList>
#include <QUrl>

namespace quarn {

/// The addresses under which the backend answers, and which of them is in use.
class BaseUrls {
public:
    /// Reads one or more addresses separated by ";". Throws when there is none, or when one is
    /// not http or https.
    explicit BaseUrls(const QString& setting);

    qsizetype size() const { return m_urls.size(); }
    /// The address at `index`, ending in "/".
    const QString& at(qsizetype index) const { return m_urls[index]; }
    const QString& first() const { return m_urls.first(); }

    qsizetype currentIndex() const { return m_current; }
    /// Moves on from the address at `failed`, unless another request has done so already.
    void abandon(qsizetype failed);

    /// Whether `url` lies below one of the addresses, and so may see the session token.
    bool contains(const QUrl& url) const;

    /// The first address with the scheme ws or wss, and no closing "/".
    QString webSocketBase() const;

private:
    QStringList m_urls;
    qsizetype m_current = 0;
};

} // namespace quarn
