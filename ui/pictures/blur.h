#pragma once

#include <QImage>

namespace quarn {

/// The picture under a Gaussian blur of `sigma` pixels. Meant for small pictures.
QImage blurred(const QImage& image, double sigma);

} // namespace quarn
