#include "app/network/api_parser.h"

#include "app/network/http_client.h"

namespace quarn {

Task<> ApiParser::send(HttpRequest request) {
    co_await bodyOf(std::move(request));
}

Task<QByteArray> ApiParser::getBinary(QString path, Query query) {
    HttpRequest request{.path = path, .query = encodeQuery(query), .isDownload = true};
    if (request.path.isAbsolute())
        request.offline = Offline::never;
    return bodyOf(std::move(request));
}

Task<QByteArray> ApiParser::bodyOf(HttpRequest request) {
    co_return (co_await answerTo(std::move(request))).body;
}

Task<HttpResponse> ApiParser::answerTo(HttpRequest request) {
    HttpResponse response = co_await m_http.send(std::move(request));
    m_store.notifyListeners();
    co_return response;
}

} // namespace quarn
