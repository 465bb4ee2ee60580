#pragma once

#include "app/models/codec.h"
#include "app/network/http_message.h"
#include "app/network/unreadable_answer.h"
#include "core/notifier.h"
#include "core/task.h"

namespace quarn {

class HttpClient;

/// Carries out the request of an endpoint, tells the store's listeners that an answer has arrived
/// and decodes it as the expected type.
class ApiParser : public QObject {
public:
    ApiParser(HttpClient& http, Notifier& store) : m_http(http), m_store(store) {}

    /// `T` is a `Ref` or a `List` of a record. Throws `UnreadableAnswer` for an answer that is not
    /// one, which then stays out of the response cache.
    template <class T>
    Task<T> fetch(HttpRequest request) {
        request.decodesAnswer = true;
        const HttpResponse response = co_await answerTo(std::move(request));
        const QByteArray body = response.body;
        T decoded;
        try {
            if (body.size() <= kLargestInlineBody) {
                decoded = parser<T>(body);
            } else {
                decoded = co_await runOnWorker([body] { return parser<T>(body); });
                releaseFreePagesLater();
            }
        } catch (const DecodeError& failure) {
            throw UnreadableAnswer(failure, body);
        }
        if (response.keep)
            response.keep();
        co_return decoded;
    }

    /// For an endpoint whose answer is not read.
    Task<> send(HttpRequest request);

    /// The body as it is. A `path` that begins with "http" is a whole address: it sees the token
    /// only if it lies below a base URL, and is never answered from the cache.
    Task<QByteArray> getBinary(QString path, Query query = {});

    /// Throws `DecodeError`, also for an object with keys, none of them the record's, such as an
    /// error; `{}` is the empty record. A list may also be given as null or as no body at all.
    template <class T>
    static T parser(const QByteArray& body) {
        using Record = typename T::Record;
        if constexpr (isList<T>)
            return body.isEmpty() ? T() : decodeList<Record>(body);
        else
            return decodeAnswer<Record>(body);
    }

private:
    template <class T>
    static constexpr bool isList = std::same_as<T, List<typename T::Record>>;

    /// Larger bodies take long enough to drop a frame, and are decoded on a worker.
    static constexpr qsizetype kLargestInlineBody = 1 << 20;

    Task<QByteArray> bodyOf(HttpRequest request);
    /// Sends the request and tells the listeners.
    Task<HttpResponse> answerTo(HttpRequest request);
    /// After a large answer.
    void releaseFreePagesLater();

    HttpClient& m_http;
    Notifier& m_store;
};

} // namespace quarn
