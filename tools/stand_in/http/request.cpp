/*
 * Turns a request line into a `Request` and reads values out of its body, where `json` and `part`
 * rely on `parts` for multipart forms.
 */
#include "tools/stand_in/http/request.h"

#include <QUrl>

namespace quarn::stand_in {
namespace {

// The plus is replaced before decoding, so an encoded "%2B" still comes out as a plus.
QString decodeQueryText(QString text) {
    return QUrl::fromPercentEncoding(text.replace('+', ' ').toUtf8());
}

} // namespace

Request Request::fromLine(const QString& line) {
    const QString target = line.section(' ', 1);
    Request request;
    request.method = line.section(' ', 0, 0);
    request.path = target.section('?', 0, 0);
    while (request.path.startsWith('/'))
        request.path.remove(0, 1);
    // Only the first "=" separates, so "a=b=c" gives "b=c"; of a repeated name the last value
    // stays.
    for (const QString& item : target.section('?', 1).split('&', Qt::SkipEmptyParts))
        request.queries.insert(decodeQueryText(item.section('=', 0, 0)),
                               decodeQueryText(item.section('=', 1)));
    return request;
}

QJsonValue Request::json(const QString& jsonPath) const {
    const bool isForm = header("Content-Type").startsWith("multipart/");
    return valueAt(parseJson(isForm ? part("body").content : body), jsonPath);
}

QList<FormPart> Request::parts() const {
    return splitMultipart(header("Content-Type"), body);
}

FormPart Request::part(const QString& name) const {
    for (const FormPart& candidate : parts()) {
        if (candidate.name == name)
            return candidate;
    }
    return {};
}

} // namespace quarn::stand_in
