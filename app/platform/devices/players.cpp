#include "app/platform/devices/players.h"

#include <QAudioOutput>
#include <QMediaPlayer>
#include <QVideoFrame>
#include <QVideoSink>

namespace quarn::devices {
namespace {

class MediaPlayer : public Player {
public:
    explicit MediaPlayer(Callback onChange) : m_onChange(std::move(onChange)) {
        m_player.setAudioOutput(&m_output);
    }

    /// Silent at once, before the pipeline is taken apart, and without telling the owner, which
    /// is going.
    ~MediaPlayer() override {
        QObject::disconnect(&m_player, nullptr, &m_context, nullptr);
        QObject::disconnect(&m_sink, nullptr, &m_context, nullptr);
        m_output.setMuted(true);
        m_player.stop();
    }

    /// Calls the callback at each of these signals of the player.
    template <class... Signal>
    void follow(Signal... signal) {
        (QObject::connect(&m_player, signal, &m_context, [this] { tell(); }), ...);
    }

    void showPictures() {
        m_player.setVideoSink(&m_sink);
        QObject::connect(&m_sink, &QVideoSink::videoFrameChanged, &m_context,
                         [this](const QVideoFrame& frame) {
                             if (frame.isValid())
                                 m_frame = frame.toImage();
                             tell();
                         });
    }

    void setSource(const QUrl& source) override { m_player.setSource(source); }
    bool hasSource() const override { return !m_player.source().isEmpty(); }
    void setPlaying(bool playing) override { playing ? m_player.play() : m_player.pause(); }
    bool isPlaying() const override {
        return m_player.playbackState() == QMediaPlayer::PlayingState;
    }
    bool isBuffered() const override {
        return m_player.mediaStatus() == QMediaPlayer::BufferedMedia;
    }
    bool hasEnded() const override { return m_player.mediaStatus() == QMediaPlayer::EndOfMedia; }
    bool hasFailed() const override { return m_player.error() != QMediaPlayer::NoError; }
    QString errorText() const override { return m_player.errorString(); }
    qint64 position() const override { return m_player.position(); }
    qint64 duration() const override { return m_player.duration(); }
    void seek(qint64 position) override { m_player.setPosition(position); }
    double rate() const override { return m_player.playbackRate(); }
    void setRate(double rate) override { m_player.setPlaybackRate(rate); }
    bool isMuted() const override { return m_output.isMuted(); }
    void setMuted(bool muted) override { m_output.setMuted(muted); }
    const QImage& frame() const override { return m_frame; }

private:
    /// By a copy, since the callback may destroy this.
    void tell() const {
        const Callback onChange = m_onChange;
        onChange();
    }

    Callback m_onChange;
    QImage m_frame;
    // The player goes before what it uses.
    QAudioOutput m_output;
    QVideoSink m_sink;
    QMediaPlayer m_player;
    /// Goes first, and with it the connections: the owner of the callback is going, and Qt still
    /// reports while it stops.
    QObject m_context;
};

} // namespace

std::unique_ptr<Player> createSoundPlayer(Callback onChange) {
    auto player = std::make_unique<MediaPlayer>(std::move(onChange));
    player->follow(&QMediaPlayer::mediaStatusChanged, &QMediaPlayer::durationChanged,
                   &QMediaPlayer::errorChanged);
    return player;
}

std::unique_ptr<Player> createVideoPlayer(Callback onChange) {
    auto player = std::make_unique<MediaPlayer>(std::move(onChange));
    player->showPictures();
    player->follow(&QMediaPlayer::playbackStateChanged, &QMediaPlayer::positionChanged,
                   &QMediaPlayer::errorOccurred);
    return player;
}

} // namespace quarn::devices
