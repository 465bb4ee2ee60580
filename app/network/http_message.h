#pragma once

#include "app/network/api_path.h"

#include <QByteArray>
#include <QMap>

#include <exception>
#include <functional>
#include <optional>
#include <vector>

namespace quarn {

/// The names of the request headers that the backend reads.
namespace header {
inline constexpr char acceptLanguage[] = "accept-language";
inline constexpr char authorization[] = "Authorization";
inline constexpr char clientVersion[] = "X-Client-Version";
inline constexpr char contentType[] = "Content-Type";
inline constexpr char requestId[] = "X-Request-ID";
inline constexpr char requestRetry[] = "X-Request-Retry";
} // namespace header

/// One query parameter. Without a value it is not sent.
struct QueryParameter {
    QString name;
    std::optional<QString> value;
};

using Query = std::vector<QueryParameter>;

/// "a=1&b=2", with every name and value percent-encoded.
QString encodeQuery(const Query& query);

/// What may stay on this computer of a request that does not get through.
enum class Offline {
    /// A read is answered from the response cache; a write waits in the offline queue.
    supported,
    /// As `supported`, and the write also outlasts an answer that means "not now".
    persistent,
    /// Neither cached nor queued.
    never,
    /// A read whose answer is filed as with `supported`, though the cache never stands in for it:
    /// for a load that has to learn what the backend holds now.
    fresh,
};

/// A request on its way through the interceptors.
struct HttpRequest {
    QByteArray method = "GET";
    ApiPath path = {};
    /// Already encoded, see `encodeQuery`.
    QString query = {};
    QByteArray body = {};
    Offline offline = Offline::supported;
    QMap<QByteArray, QByteArray> headers = {};
    /// Set by an interceptor that could not do its part. The request then fails in place of being
    /// sent, so that the cache and the queue treat it like any other outage.
    std::exception_ptr obstacle = {};
    /// Set where the answer is decoded. The response cache then files a body only when its reader
    /// calls `HttpResponse::keep`, having decoded it, so that an answer that is broken or of the
    /// wrong shape cannot replace a good one.
    bool decodesAnswer = false;

    /// A download of a PDF or a picture, which may take longer than an answer in JSON. A multipart
    /// form counts as a file by its content type.
    bool isDownload = false;

    /// The most that the answer's body may hold, after decompression: well above the largest
    /// answer of its kind, so that a body that never ends, or one that something other than the
    /// backend sends, cannot take the computer's memory. A learner's whole history with 50,000
    /// answers is some 8 MB, a catalogue of 4,000 questions some 5 MB.
    qint64 answerBound() const { return isDownload ? kFileAnswerBound : kRecordAnswerBound; }

    static constexpr qint64 kRecordAnswerBound = qint64(64) << 20;
    /// A PDF of the logbook, a picture, a learning resource's document.
    static constexpr qint64 kFileAnswerBound = qint64(256) << 20;

    bool isWrite() const { return method != "GET"; }
    bool carriesFile() const {
        return isDownload || headers.value(header::contentType).startsWith("multipart/");
    }
};

/// An HTTP answer of any status.
struct HttpResponse {
    int status = 0;
    QByteArray body = {};
    /// The "Location" header of a redirect.
    QByteArray location = {};
    /// Files the answer in the response cache, for a request that `decodesAnswer`. Empty where
    /// there is nothing to file, as for an answer that came from the cache.
    std::function<void()> keep = {};

    bool isSuccess() const { return status >= 200 && status < 300; }
};

} // namespace quarn
