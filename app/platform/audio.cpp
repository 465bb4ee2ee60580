#include "app/platform/audio.h"

#include "core/log.h"

#include <QAudioOutput>
#include <QMediaPlayer>

namespace quarn {
namespace {

class SystemPlayback : public AudioPlayback {
public:
    SystemPlayback(const QUrl& source, double rate) : m_rate(rate) {
        // Queued, because a listener may destroy the player, which it would not survive mid-signal.
        const auto follow = [this](auto signal) {
            connect(&m_player, signal, this, [this] { update(); }, Qt::QueuedConnection);
        };
        follow(&QMediaPlayer::mediaStatusChanged);
        follow(&QMediaPlayer::durationChanged);
        follow(&QMediaPlayer::errorChanged);
        m_player.setAudioOutput(&m_output);
        m_player.setSource(source);
        m_player.play();
    }

    std::optional<Milliseconds> duration() const override {
        const Milliseconds length(m_player.duration());
        return hasStarted() && length > 0ms ? std::optional(length) : std::nullopt;
    }

    bool hasEnded() const override { return m_ended; }

private:
    bool hasStarted() const { return m_player.mediaStatus() == QMediaPlayer::BufferedMedia; }

    void update() {
        if (m_ended)
            return;
        const bool failed = m_player.error() != QMediaPlayer::NoError;
        if (failed)
            logWarning("A sound could not be played: " + m_player.errorString());
        m_ended = failed || m_player.mediaStatus() == QMediaPlayer::EndOfMedia;
        // GStreamer ignores a rate that is set before it plays.
        if (hasStarted() && m_player.playbackRate() != m_rate)
            m_player.setPlaybackRate(m_rate);
        notifyListeners();
    }

    double m_rate;
    bool m_ended = false;
    QAudioOutput m_output;
    QMediaPlayer m_player;
};

class SystemAudioPlayer : public AudioPlayer {
    std::unique_ptr<AudioPlayback> play(const QUrl& source, double rate) override {
        return std::make_unique<SystemPlayback>(source, rate);
    }
};

} // namespace

std::unique_ptr<AudioPlayer> createSystemAudioPlayer() {
    return std::make_unique<SystemAudioPlayer>();
}

} // namespace quarn
