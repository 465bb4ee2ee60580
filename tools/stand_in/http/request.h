#pragma once

#include "tools/stand_in/http/json_path.h"
#include "tools/stand_in/http/multipart.h"

#include <QMap>

namespace quarn::stand_in {

/// What a client sent: an HTTP request, or a frame on a channel (with the method "WS").
struct Request {
    QString method;
    /// Percent-encoded as it arrived, without the leading slash.
    QString path;
    /// Decoded, by name.
    QMap<QString, QString> queries;
    /// By lower-case name.
    QMap<QString, QString> headers;
    QByteArray body;
    bool overTls = false;

    /// The decoded path segments that stood for the route's "{names}".
    QMap<QString, QString> parameters;
    /// The id of the account whose session token came with the request, or empty.
    QString account;
    /// A route carried the request out: no fault or refusal stopped it, and it was no repeat.
    bool applied = false;

    /// From a line such as "GET v2/chats?page=2".
    static Request fromLine(const QString& line);

    QString header(const QString& name) const { return headers.value(name.toLower()); }
    QString query(const QString& name) const { return queries.value(name); }
    QString parameter(const QString& name) const { return parameters.value(name); }

    /// A value of the JSON body (see `valueAt`); of a multipart form, that of its part "body".
    QJsonValue json(const QString& jsonPath = {}) const;

    QList<FormPart> parts() const;
    /// A part without name and content when the form has none of this name.
    FormPart part(const QString& name) const;
};

} // namespace quarn::stand_in
