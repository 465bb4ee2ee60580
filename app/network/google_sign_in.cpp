/*
 * Runs an OAuth sign-in whose answer arrives at a small HTTP server on the loopback address. The
 * constructor opens the port and draws the random state and verifier, so the authorization URL can
 * be built at once. The browser then requests the redirect address, and a request with the right
 * state completes the code that callers await.
 */
#include "app/network/google_sign_in.h"

#include "app/network/http_message.h"
#include "core/failure.h"
#include "intl_extractor/intl.h"

#include <QCryptographicHash>
#include <QRandomGenerator>
#include <QTcpSocket>
#include <QUrlQuery>

namespace quarn {
namespace {

constexpr qint64 kLongestRequest = 16'384;

QString base64Url(const QByteArray& bytes) {
    // This alphabet needs no percent-encoding, so the state comes back in the query exactly as it
    // was sent.
    return bytes.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
}

QString randomText() {
    // Eight words of 32 bits make 32 bytes, which become 43 characters: the shortest verifier that
    // PKCE allows.
    std::array<quint32, 8> words{};
    QRandomGenerator::system()->generate(words.begin(), words.end());
    return base64Url(QByteArray(reinterpret_cast<const char*>(words.data()), sizeof words));
}

void respond(QTcpSocket& browser, const QByteArray& status, const QString& text) {
    browser.write("HTTP/1.1 " + status +
                  "\r\nContent-Type: text/plain; charset=utf-8\r\nConnection: close\r\n\r\n" +
                  text.toUtf8());
    browser.flush();
    // The answer states no length, so closing the connection is what marks its end.
    browser.disconnectFromHost();
}

} // namespace

GoogleSignIn::GoogleSignIn() : m_state(randomText()), m_verifier(randomText()) {
    // Without a port number the system picks a free one, which redirectUri reads back from the
    // server.
    if (!m_server.listen(QHostAddress::LocalHost))
        throw Failure("No port for the browser's answer: " + m_server.errorString());
    connect(&m_server, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket* const browser = m_server.nextPendingConnection()) {
            browser->setReadBufferSize(kLongestRequest);
            connect(browser, &QTcpSocket::readyRead, this, [this, browser] { answer(*browser); });
            connect(browser, &QTcpSocket::disconnected, browser, &QObject::deleteLater);
        }
    });
}

QString GoogleSignIn::redirectUri() const {
    return QString("http://127.0.0.1:%1/").arg(m_server.serverPort());
}

QUrl GoogleSignIn::authorizationUrl(const QString& endpoint, const QString& clientId) const {
    // Only the hash of the verifier travels through the browser; the verifier itself is kept for
    // whoever redeems the code.
    const QByteArray digest =
        QCryptographicHash::hash(m_verifier.toUtf8(), QCryptographicHash::Sha256);
    QUrl url(endpoint);
    url.setQuery(encodeQuery({{"client_id", clientId},
                              {"redirect_uri", redirectUri()},
                              {"response_type", "code"},
                              {"scope", "openid email"},
                              {"state", m_state},
                              {"code_challenge", base64Url(digest)},
                              {"code_challenge_method", "S256"}}));
    return url;
}

void GoogleSignIn::answer(QTcpSocket& browser) {
    // A request may arrive in pieces. Peeking leaves them in the buffer, so a later call sees the
    // whole head once its blank line is there.
    if (!browser.peek(kLongestRequest).contains("\r\n\r\n"))
        return;
    // "GET /?state=a&code=b HTTP/1.1" yields "/?state=a&code=b". A line without a space yields an
    // empty text, which fails the state check.
    const QString target = browser.readAll().split(' ').value(1);
    const QUrlQuery query{QUrl(target)};
    // Other requests, such as a browser's for an icon, are turned away here and leave the sign-in
    // waiting.
    if (query.queryItemValue("state") != m_state)
        return respond(browser, "400 Bad Request", {});
    respond(browser, "200 OK", intl("Du kannst dieses Fenster jetzt schließen."));
    m_code.complete(query.queryItemValue("code", QUrl::FullyDecoded));
}

} // namespace quarn
