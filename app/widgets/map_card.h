#pragma once

#include "ui/tree/context.h"

namespace quarn {

/// The frame of a lesson's page. The desktop shows no map behind it, only the scrolling content.
struct MapWithMarkersSlidingUpPanelScreen {
    Element content;

    Element build(Context& context) const;
};

struct MapsSlidingUpPanelImage {
    QString caption;
    QString url;
};

/// Pictures one below the other, each under its caption. A tap opens the gallery at that picture.
struct MapsSlidingUpPanelImageViewer {
    std::vector<MapsSlidingUpPanelImage> images;

    Element build(Context& context) const;
};

} // namespace quarn
