/*
 * Finds out the size and kind of a picture from its bytes, and turns bytes into pixels and back.
 * Bytes that start like markup are treated as SVG, all others go to Qt's raster reader. Decoding
 * first runs the same inspection, so the limits on size and content hold for callers that skipped
 * it.
 */
#include "ui/pictures/image_codec.h"

#include <QBuffer>
#include <QImageReader>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QXmlStreamReader>

namespace quarn {
namespace {

/// Above what a phone's camera delivers.
constexpr qint64 kMaxPixels = 64'000'000;

// A byte order mark and white space may precede the first tag; only the first 256 bytes are
// searched.
bool isMarkup(const QByteArray& bytes) {
    const QString start = QString::fromUtf8(bytes.left(256)).remove(QChar::ByteOrderMark);
    return start.trimmed().startsWith(u'<');
}

QSize sizeOfDrawing(const QXmlStreamAttributes& root) {
    const auto length = [&](const char* name) {
        return root.value(name).toString().remove("px").toDouble();
    };
    QSizeF size(length("width"), length("height"));
    // A length such as "100%" is no number and counts as 0, so the view box decides: "0 0 24 24"
    // gives 24 by 24. Missing parts count as 0 and leave the size empty.
    if (size.isEmpty()) {
        const QStringList box = root.value("viewBox").toString().split(
            QRegularExpression("[\\s,]+"), Qt::SkipEmptyParts);
        size = {box.value(2).toDouble(), box.value(3).toDouble()};
    }
    // Tested before rounding, as a huge double does not fit an int. NaN fails the comparison as
    // well.
    const bool isSane = size.width() < kMaxPixels && size.height() < kMaxPixels;
    return isSane ? size.toSize() : QSize();
}

/// The renderer would open whatever file an image element names, even one on another computer.
bool refersToFile(const QXmlStreamReader& element) {
    return element.name() == u"image" &&
           std::ranges::any_of(element.attributes(), [](const QXmlStreamAttribute& attribute) {
               // `name` comes without its prefix, so `xlink:href` matches too.
               return attribute.name() == u"href" && !attribute.value().startsWith(u"data:");
           });
}

QSize inspectDrawing(const QByteArray& bytes) {
    QXmlStreamReader xml(bytes);
    if (!xml.readNextStartElement() || xml.name() != u"svg")
        return {};
    const QSize size = sizeOfDrawing(xml.attributes());
    // Reads to the end to find references at any depth and errors behind the root; an error also
    // ends the loop. The size is taken before, because reading on replaces the attributes.
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement && refersToFile(xml))
            return {};
    }
    return xml.hasError() ? QSize() : size;
}

QImage renderDrawing(const QByteArray& bytes, QSize size) {
    QSvgRenderer renderer(bytes);
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    if (!renderer.isValid() || image.isNull())
        return {};
    // A new QImage has undefined contents.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter);
    return image;
}

class RasterReader {
public:
    explicit RasterReader(const QByteArray& bytes) {
        m_buffer.setData(bytes);
        m_reader.setDevice(&m_buffer);
        m_reader.setAutoTransform(true);
    }

    QSize size() {
        // A compressed drawing would get past `inspectDrawing` this way.
        return m_reader.format().startsWith("svg") ? QSize() : turned(m_reader.size());
    }

    QImage read(QSize size) {
        // The scaled size applies before the rotation, so an upright 300 by 400 is requested as
        // 400 by 300 if the file is stored sideways.
        if (size != this->size())
            m_reader.setScaledSize(turned(size));
        return m_reader.read();
    }

private:
    QSize turned(QSize size) const {
        // The flag is also part of the 270 degree rotation and of the mirrored quarter turns.
        return m_reader.transformation() & QImageIOHandler::TransformationRotate90
                   ? size.transposed()
                   : size;
    }

    // Declared before the reader that points to it, so it is destroyed after it.
    QBuffer m_buffer;
    QImageReader m_reader;
};

} // namespace

std::optional<ImageInfo> inspectImage(const QByteArray& bytes) {
    const bool isVector = isMarkup(bytes);
    const QSize size = isVector ? inspectDrawing(bytes) : RasterReader(bytes).size();
    // The cast comes first, so the product cannot overflow an int. Raster pixels are not decoded
    // here: a damaged file may pass and fail only in `decodeImage`.
    if (size.isEmpty() || qint64(size.width()) * size.height() > kMaxPixels)
        return std::nullopt;
    return ImageInfo{size, isVector};
}

QImage decodeImage(const QByteArray& bytes, QSize size) {
    const std::optional<ImageInfo> info = inspectImage(bytes);
    if (!info)
        return {};
    if (size.isEmpty())
        size = info->size;
    return info->isVector ? renderDrawing(bytes, size) : RasterReader(bytes).read(size);
}

QByteArray encodeImage(const QImage& image, const char* format, int quality) {
    QBuffer buffer;
    image.save(&buffer, format, quality);
    return buffer.data();
}

Task<std::optional<QImage>> decodeImageFromData(QByteArray bytes) {
    return runOnWorker([bytes] {
        const QImage image = decodeImage(bytes);
        return image.isNull() ? std::nullopt : std::optional(image);
    });
}

} // namespace quarn
