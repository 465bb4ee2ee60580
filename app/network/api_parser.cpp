#include "app/network/api_parser.h"

#include "app/network/http_client.h"
#include "app/platform/heap.h"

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

void ApiParser::releaseFreePagesLater() {
    // What the decoding left free, and the older records that these replace, are small blocks
    // that would otherwise keep their pages. The store replaces the records once this answer is
    // handed over, and screens let go of theirs in the frame that the store's notice schedules:
    // posted twice, the release comes after both.
    QMetaObject::invokeMethod(
        this,
        [this] { QMetaObject::invokeMethod(this, heap::releaseFreePages, Qt::QueuedConnection); },
        Qt::QueuedConnection);
}

} // namespace quarn
