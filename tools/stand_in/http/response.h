#pragma once

#include "tools/stand_in/http/json_path.h"

#include <QMap>

#include <initializer_list>
#include <utility>

namespace quarn::stand_in {

/// The answer to a request. A route may simply return a JSON object or array.
struct Response {
    int status = 200;
    QMap<QByteArray, QByteArray> headers;
    QByteArray body;

    Response() = default;
    Response(const QJsonValue& value, int statusCode = 200);
    Response(const QJsonObject& object) : Response(QJsonValue(object)) {}
    Response(const QJsonArray& array) : Response(QJsonValue(array)) {}

    static Response bytes(const QByteArray& content, const QByteArray& contentType);
    static Response error(int statusCode, const QString& reason);

    bool succeeded() const { return status >= 200 && status < 300; }
    QJsonValue json(const QString& path = {}) const { return valueAt(parseJson(body), path); }
};

/// Thrown by a route, from any depth, to answer with an error status.
struct Refusal {
    int status;
    QString reason;
};

/// Refuses with 400 unless `value` is an object that holds each key with a value of that type.
void requireFields(const QJsonValue& value,
                   std::initializer_list<std::pair<const char*, QJsonValue::Type>> fields);

} // namespace quarn::stand_in
