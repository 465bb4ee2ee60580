#pragma once

#include "ui/tree/component.h"

#include <QStringList>

namespace quarn {

/// Network pictures on the whole page, to swipe through and zoom into. Dragging one up or down
/// closes the page. Picture number n flies to and from the hero "image_n".
struct PhotoGallery {
    int initialIndex = 0;
    QStringList images;
    /// The first picture is the rightmost.
    bool reverse = false;
    QString title;
    std::function<void(int index)> onPageChanged;

    StatePtr createState() const;
};

void showPhotoGalleryDialog(Context& context, const PhotoGallery& gallery);

} // namespace quarn
