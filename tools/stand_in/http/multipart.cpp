/*
 * Splits a form upload into its parts. The boundary comes from the content type, the body is cut
 * at each delimiter, and readPart separates every piece into head and content. The content stays
 * as raw bytes, so binary files survive.
 */
#include "tools/stand_in/http/multipart.h"

#include <QRegularExpression>

namespace quarn::stand_in {
namespace {

// Gives the first group of the pattern, or an empty string without a match.
QString captured(const QString& text, const QString& pattern) {
    return QRegularExpression(pattern, QRegularExpression::CaseInsensitiveOption)
        .match(text)
        .captured(1);
}

FormPart readPart(const QByteArray& bytes) {
    const qsizetype headEnd = bytes.indexOf("\r\n\r\n");
    const QString head = QString::fromUtf8(bytes.left(headEnd));
    return {
        .name = captured(head, R"re(\bname="([^"]*)")re"),
        .fileName = captured(head, R"re(\bfilename="([^"]*)")re"),
        .contentType = captured(head, R"(content-type:\s*([^\r\n]*))"),
        .content = bytes.mid(headEnd + 4),
    };
}

} // namespace

QList<FormPart> splitMultipart(const QString& contentType, const QByteArray& body) {
    const QString boundary = captured(contentType, R"(^multipart/form-data;.*boundary="?([^";]+))");
    if (boundary.isEmpty())
        return {};
    // With a line break in front, the first delimiter looks like all the others.
    const QByteArray text = "\r\n" + body;
    // The line break belongs to the delimiter, so it does not end up in the content before it.
    const QByteArray delimiter = "\r\n--" + boundary.toUtf8();
    QList<FormPart> parts;
    for (qsizetype start = text.indexOf(delimiter); start >= 0;) {
        start += delimiter.size();
        const qsizetype end = text.indexOf(delimiter, start);
        // The closing delimiter has none after it, so the rest of the body is no part and the loop
        // ends.
        if (end >= 0)
            parts.append(readPart(text.mid(start, end - start)));
        start = end;
    }
    return parts;
}

} // namespace quarn::stand_in
