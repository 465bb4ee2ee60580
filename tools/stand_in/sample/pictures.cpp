/*
 * Renders SVG drawings from the data files and describes pictures as JSON records. A drawing is
 * first made self-contained by copying in the shared shapes it refers to, and is then rendered
 * tiny for its blur hash or in full size for delivery. Descriptions of drawings are kept by name
 * for the whole run, without the URL, which depends on the caller.
 */
#include "tools/stand_in/sample/pictures.h"

#include "tools/stand_in/sample/blur_hash.h"
#include "tools/stand_in/sample/data_files.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgRenderer>

namespace quarn::stand_in {
namespace {

constexpr QSize blurSampleSize(24, 16);

/// The shapes of data/picture_parts.svg, which every drawing may use, by id.
const QMap<QString, QString>& sharedParts() {
    // The file is read and searched at the first call only.
    static const QMap<QString, QString> parts = [] {
        // Each part is a group that is indented by exactly two blanks.
        const QRegularExpression group(R"re(\n  <g id="([^"]+)".*?\n  </g>)re",
                                       QRegularExpression::DotMatchesEverythingOption);
        QMap<QString, QString> found;
        // The search is not greedy, so a group ends at the first closing tag with the same
        // indentation, and deeper groups stay inside it.
        for (const auto& match : group.globalMatch(QString(dataFile("picture_parts.svg"))))
            found.insert(match.captured(1), match.captured());
        return found;
    }();
    return parts;
}

/// Qt follows no reference into another file, so the parts in use are copied in: each one once,
/// and after those that it uses itself.
void collectParts(const QString& source, QStringList& collected) {
    static const QRegularExpression reference(R"re(href="#([^"]+)")re");
    for (const auto& match : reference.globalMatch(source)) {
        // An id that is no shared part, such as one defined in the drawing itself, gives an empty
        // text, which adds nothing to the result.
        const QString part = sharedParts().value(match.captured(1));
        if (collected.contains(part))
            continue;
        // A part counts as collected only after this call, so parts must not refer to each other
        // in a circle.
        collectParts(part, collected);
        collected.append(part);
    }
}

QByteArray completeSource(const QString& name) {
    QString source = QString::fromUtf8(dataFile("pictures/" + name + ".svg"));
    QStringList parts;
    collectParts(source, parts);
    // Searching from "<svg" passes over the ">" of an XML declaration before it.
    const qsizetype contentStart = source.indexOf('>', source.indexOf("<svg")) + 1;
    return source.insert(contentStart, "<defs>" + parts.join("") + "</defs>").toUtf8();
}

QImage render(QSvgRenderer& drawing, QSize size) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    // A new image holds undefined pixels, which would show wherever the drawing leaves gaps.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    drawing.render(&painter);
    return image;
}

// The estimate for 320 by 200 pixels is 4000.
QJsonObject describe(const QString& id, QSize size, const QImage& blurSample) {
    return {
        {"id", id},
        {"width", size.width()},
        {"height", size.height()},
        {"blur_hash", blurHash(blurSample)},
        // An estimate in bytes: the exact number would cost the encoding of every picture.
        {"size", size.width() * size.height() / 16},
    };
}

} // namespace

QJsonObject pictureRecord(const QString& name, const QString& baseUrl) {
    static QMap<QString, QJsonObject> described;
    if (!described.contains(name)) {
        QSvgRenderer drawing(completeSource(name));
        described[name] = describe(name, drawing.defaultSize(), render(drawing, blurSampleSize));
    }
    // This is a copy, so the URL does not get into the kept description.
    QJsonObject record = described[name];
    record["url"] = QString(baseUrl + "pictures/" + name + ".png");
    return record;
}

// Unlike a drawing, the image is at hand already, so its blur sample is scaled from its pixels and
// nothing is kept.
QJsonObject imageRecord(const QString& id, const QString& url, const QImage& image) {
    QJsonObject record =
        describe(id, image.size(),
                 image.scaled(blurSampleSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    record["url"] = url;
    return record;
}

QImage drawPicture(const QString& name) {
    QSvgRenderer drawing(completeSource(name));
    return render(drawing, drawing.defaultSize());
}

bool hasPicture(const QString& name) {
    return dataFilesIn("pictures").contains(name + ".svg");
}

QByteArray pngBytes(const QImage& image) {
    // For PNG this value affects only the compression: a high one means less work and a larger
    // file, with the same pixels.
    constexpr int fastCompression = 80;
    QBuffer buffer;
    image.save(&buffer, "PNG", fastCompression);
    return buffer.data();
}

} // namespace quarn::stand_in
