#pragma once

#include "app/platform/video_player.h"
#include "ui/tree/component.h"

namespace quarn {

/// A player's picture, with its controls beneath.
struct VideoView {
    QPointer<VideoPlayer> player;
    double aspectRatio = 16.0 / 9;
    bool isFullScreen = false;
    Callback onToggleFullScreen;

    Element build(Context& context) const;
};

} // namespace quarn
