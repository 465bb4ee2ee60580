#pragma once

#include "ui/animation/animation.h"
#include "ui/pictures/picture_source.h"
#include "ui/tree/node.h"

#include <QColor>

namespace quarn {

/// How a picture meets a box of another shape. `scaleDown` is `contain` that never enlarges.
enum class Fit { contain, cover, fill, fitWidth, fitHeight, scaleDown };

/// The size at which a picture is drawn into `box`; what sticks out is cut off.
QSizeF fittedSize(QSizeF picture, QSizeF box, Fit fit);

/// A raster or SVG picture, decoded off the UI thread at the size shown. It keeps its proportions,
/// and is as large as the picture as far as `width`, `height` and the parent allow.
///
///     Picture{.source = PictureSource::asset("assets/logo_white.svg"), .width = 300}
struct Picture {
    PictureSource source;
    Fit fit = Fit::contain;
    std::optional<double> width, height;
    /// If set, the picture's shape is filled with this colour.
    QColor color;
    /// Of a picture that had to be waited for.
    Milliseconds fade = 100ms;
    /// Stand in while it loads, and when it cannot be loaded.
    Element placeholder, error;
    /// For screen readers; without one the picture counts as decoration.
    QString label;

    NodePtr createNode() const;
};

} // namespace quarn
