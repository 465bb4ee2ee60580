#pragma once

#include "core/task.h"

#include <QTcpServer>
#include <QUrl>

namespace quarn {

/// One sign-in through the user's browser, which comes back to a port on the loopback address. The
/// state keeps out answers that others have planted, and the verifier (PKCE) makes a stolen code
/// useless.
class GoogleSignIn : public QObject {
public:
    /// Throws if no port can be opened.
    GoogleSignIn();

    /// The page to open in the browser.
    QUrl authorizationUrl(const QString& endpoint, const QString& clientId) const;
    /// The authorization code, or an empty text if the user has declined.
    Task<QString> code() const { return m_code.task(); }

    QString redirectUri() const;
    const QString& verifier() const { return m_verifier; }

private:
    void answer(QTcpSocket& browser);

    QTcpServer m_server;
    QString m_state;
    QString m_verifier;
    Completer<QString> m_code;
};

} // namespace quarn
