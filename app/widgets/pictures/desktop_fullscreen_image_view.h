#pragma once

#include "ui/tree/context.h"

namespace quarn {

/// A page with one picture as large as it goes; a click on the picture closes it.
struct DesktopFullscreenImageView {
    QString url;
    QString alternateUrl;
    /// The picture's own size, if known.
    std::optional<int> width, height;
    QString heroTag = "question_image";
    QString title;
    /// The addresses name assets.
    bool isAsset = false;

    Element build(Context& context) const;
};

} // namespace quarn
