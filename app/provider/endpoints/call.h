#pragma once

#include "app/network/api_parser.h"
#include "app/network/multipart_body.h"

namespace quarn {

/// Describes one request, and sends it when it becomes the task that its endpoint returns.
class Call {
public:
    Call(ApiParser& parser, QByteArray method, ApiPath path)
        : m_parser(parser), m_request{.method = std::move(method), .path = std::move(path)} {}

    Call& query(const Query& parameters) {
        m_request.query = encodeQuery(parameters);
        return *this;
    }
    Call& json(const auto& record) {
        m_request.body = encodeJson(record);
        return *this;
    }
    Call& offline(Offline policy) {
        m_request.offline = policy;
        return *this;
    }
    /// Never queued: the form stays open for another try.
    Call& form(const MultipartBody& body) {
        m_request.body = body.bytes();
        m_request.headers[header::contentType] = body.contentType();
        return offline(Offline::never);
    }
    /// For a record that may be sent again. Left empty, the request gets a new id.
    Call& requestId(const QByteArray& id) {
        m_request.headers[header::requestId] = id;
        return *this;
    }
    Call& file(const QByteArray& name, const MultipartFile& file) {
        return form(MultipartBody().addFile(name, file));
    }

    operator Task<>() const { return m_parser.send(m_request); }
    template <class T>
    operator Task<T>() const {
        return m_parser.fetch<T>(m_request);
    }

private:
    ApiParser& m_parser;
    HttpRequest m_request;
};

} // namespace quarn
