#pragma once

#include "core/clock.h"
#include "core/notifier.h"

#include <QUrl>

#include <memory>

namespace quarn {

/// A sound, which plays at most for as long as this exists. Notifies when it has started and when
/// it has ended; a listener may destroy it.
class AudioPlayback : public Notifier {
public:
    /// The length of the clip at normal speed, once it plays and if it is known.
    virtual std::optional<Milliseconds> duration() const = 0;
    /// It has played to its end, or cannot be played, which is logged.
    virtual bool hasEnded() const = 0;
};

class AudioPlayer {
public:
    virtual ~AudioPlayer() = default;

    /// Starts a web address or a local file; at `rate` 2 it takes half the time. Never null.
    [[nodiscard]] virtual std::unique_ptr<AudioPlayback> play(const QUrl& source, double rate) = 0;
};

/// Qt Multimedia starts only when this is first used.
std::unique_ptr<AudioPlayer> createSystemAudioPlayer();

} // namespace quarn
