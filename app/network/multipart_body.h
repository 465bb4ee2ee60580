#pragma once

#include <QByteArray>
#include <QString>

namespace quarn {

/// A file to upload as one part of a form.
struct MultipartFile {
    QString fileName;
    QByteArray bytes;
    QByteArray contentType = "application/octet-stream";
};

/// A "multipart/form-data" body. The parts are sent in the order in which they were added.
class MultipartBody {
public:
    MultipartBody();

    MultipartBody& addText(const QByteArray& name, const QByteArray& text);
    MultipartBody& addFile(const QByteArray& name, const MultipartFile& file);

    QByteArray contentType() const;
    QByteArray bytes() const;

private:
    void addPart(const QByteArray& name, const QByteArray& moreHeader, const QByteArray& content);

    QByteArray m_boundary;
    QByteArray m_parts;
};

} // namespace quarn
