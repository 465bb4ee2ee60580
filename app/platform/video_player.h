#pragma once

#include "core/clock.h"
#include "core/notifier.h"

#include <QImage>
#include <QUrl>

namespace quarn {

namespace devices {
class Player;
}

/// Plays one video, with its sound, from the moment it is made. Notifies at every frame and change.
class VideoPlayer : public Notifier {
public:
    /// Pass only an http(s) address or the file of an asset.
    explicit VideoPlayer(const QUrl& source);
    ~VideoPlayer() override;

    /// Null until the first one has been decoded.
    const QImage& frame() const;
    bool hasFailed() const;
    bool isPlaying() const;
    Milliseconds position() const;
    Milliseconds duration() const;
    bool isMuted() const;

    void setPlaying(bool playing);
    void seek(Milliseconds position);
    void setMuted(bool muted);

private:
    /// Null without the module of devices, and then the video has failed.
    std::unique_ptr<devices::Player> m_player;
};

} // namespace quarn
