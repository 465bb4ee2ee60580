#pragma once

#include "core/clock.h"
#include "ui/tree/element.h"

namespace quarn {

/// A loudspeaker that turns into a stop button, with a growing pie, while its text is read aloud.
struct PlayAudioIconButton {
    Callback onPlay;
    Callback onStop;
    bool playing = false;
    /// Without one there is no pie.
    std::optional<Milliseconds> duration;

    Element build(Context& context) const;
};

} // namespace quarn
