/*
 * Builds a form body by appending each part, already framed, to one buffer; the closing delimiter
 * is added only on reading, so more parts may follow.
 */
#include "app/network/multipart_body.h"

#include <QUuid>

namespace quarn {
namespace {

/// Escapes the way browsers do, so that a file name cannot end its header.
QByteArray quoted(QByteArray text) {
    return '"' + text.replace('"', "%22").replace('\r', "%0D").replace('\n', "%0A") + '"';
}

} // namespace

// The boundary is drawn once, because the content type and every delimiter must agree on it.
MultipartBody::MultipartBody()
    : m_boundary("quarn-" + QUuid::createUuid().toByteArray(QUuid::Id128)) {}

MultipartBody& MultipartBody::addText(const QByteArray& name, const QByteArray& text) {
    addPart(name, {}, text);
    return *this;
}

MultipartBody& MultipartBody::addFile(const QByteArray& name, const MultipartFile& file) {
    // Continues the Content-Disposition line, then opens a second header after the line break.
    addPart(name,
            "; filename=" + quoted(file.fileName.toUtf8()) +
                "\r\nContent-Type: " + file.contentType,
            file.bytes);
    return *this;
}

QByteArray MultipartBody::contentType() const {
    return "multipart/form-data; boundary=" + m_boundary;
}

QByteArray MultipartBody::bytes() const {
    return m_parts + "--" + m_boundary + "--\r\n";
}

void MultipartBody::addPart(const QByteArray& name, const QByteArray& moreHeader,
                            const QByteArray& content) {
    // The empty line ends the part's headers; the last line break belongs to the following
    // delimiter, not to the content.
    m_parts += "--" + m_boundary + "\r\nContent-Disposition: form-data; name=" + quoted(name) +
               moreHeader + "\r\n\r\n" + content + "\r\n";
}

} // namespace quarn
