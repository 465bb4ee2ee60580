#pragma once

#include "core/task.h"

#include <QImage>

// Between the bytes of a picture file (SVG or any raster format) and its pixels. The plain
// functions may be called on any thread.
namespace quarn {

struct ImageInfo {
    /// Upright, whatever way the camera was held.
    QSize size;
    bool isVector = false;
};

/// Nothing for bytes that are no picture, a picture too large to decode safely, or a drawing that
/// refers to other files.
std::optional<ImageInfo> inspectImage(const QByteArray& bytes);

/// The picture at `size`, by default at its own. Null if it is damaged or `inspectImage` refuses
/// it.
QImage decodeImage(const QByteArray& bytes, QSize size = {});

/// `format` is "png" or "jpeg"; `quality` runs from 0 to 100.
QByteArray encodeImage(const QImage& image, const char* format, int quality = -1);

/// `decodeImage` off the UI thread.
Task<std::optional<QImage>> decodeImageFromData(QByteArray bytes);

} // namespace quarn
