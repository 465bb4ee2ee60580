#pragma once

#include <QString>

class QImage;

namespace quarn::stand_in {

/// The blur hash of a small picture, with 4 × 3 components. What is transparent counts as white.
QString blurHash(const QImage& image);

} // namespace quarn::stand_in
