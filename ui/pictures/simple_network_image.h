#pragma once

#include "ui/pictures/picture.h"

namespace quarn {

/// A picture from the backend: cached on disk, and faded in over its blur hash. Without a blur
/// hash its place stays empty while it loads and when it fails.
struct SimpleNetworkImage {
    QString url;
    /// If set, the two pictures take turns every half second.
    QString alternateUrl;
    QString blurHash;
    Fit fit = Fit::contain;
    std::optional<double> width, height;
    /// Shapes the placeholder only.
    std::optional<double> aspectRatio;
    Milliseconds fadeDuration = 400ms;
    /// Turns an address into a source; `PictureSource::asset` makes it name an asset.
    std::function<PictureSource(const QString&)> sourceOf = PictureSource::network;
    /// For screen readers.
    QString label;

    Element build(Context& context) const;
};

/// What stands in for a picture whose blur hash is known.
namespace BlurHashImageFix {
Element placeHolder(const QString& blurHash, std::optional<double> aspectRatio = {});
Element error(const QString& blurHash, std::optional<double> aspectRatio = {});
} // namespace BlurHashImageFix

} // namespace quarn
