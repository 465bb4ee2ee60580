#pragma once

#include "core/clock.h"
#include "core/notifier.h"

#include <QImage>
#include <QUrl>

class QMediaPlayer;

namespace quarn {

/// Plays one video, with its sound, from the moment it is made. Notifies at every frame and change.
class VideoPlayer : public Notifier {
public:
    /// Pass only an http(s) address or the file of an asset.
    explicit VideoPlayer(const QUrl& source);
    ~VideoPlayer() override;

    /// Null until the first one has been decoded.
    const QImage& frame() const { return m_frame; }
    bool hasFailed() const;
    bool isPlaying() const;
    Milliseconds position() const;
    Milliseconds duration() const;
    bool isMuted() const;

    void setPlaying(bool playing);
    void seek(Milliseconds position);
    void setMuted(bool muted);

private:
    std::unique_ptr<QMediaPlayer> m_player;
    QImage m_frame;
};

} // namespace quarn
