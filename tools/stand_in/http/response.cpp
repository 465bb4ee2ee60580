/*
 * Builds answers with their content type and body, and checks JSON input by throwing a `Refusal`.
 */
#include "tools/stand_in/http/response.h"

namespace quarn::stand_in {

Response::Response(const QJsonValue& value, int statusCode)
    : status(statusCode), headers{{"Content-Type", "application/json"}}, body(jsonText(value)) {}

Response Response::bytes(const QByteArray& content, const QByteArray& contentType) {
    Response response;
    response.headers.insert("Content-Type", contentType);
    response.body = content;
    return response;
}

Response Response::error(int statusCode, const QString& reason) {
    return {QJsonObject{{"error", reason}}, statusCode};
}

void requireFields(const QJsonValue& value,
                   std::initializer_list<std::pair<const char*, QJsonValue::Type>> fields) {
    for (const auto& [key, type] : fields) {
        // A missing key reads as undefined, as does a key of a value that is no object, so both
        // fail this comparison; so does null where a string is wanted.
        if (value[QLatin1String(key)].type() != type)
            throw Refusal{400, QString("\"%1\" is missing or has the wrong type").arg(key)};
    }
}

} // namespace quarn::stand_in
