#pragma once

#include "ui/tree/element.h"

#include <QImage>

namespace quarn {

/// Shows a picture with a square on it that is moved by dragging or the arrow keys, and sized by
/// the wheel or the slider below. Squares are given in the picture's pixels.
struct SquareCropper {
    QImage image;
    QRectF square;
    std::function<void(QRectF)> onChanged;

    /// The largest square, in the middle.
    static QRectF initialSquare(QSize picture);

    Element build(Context& context) const;
};

} // namespace quarn
