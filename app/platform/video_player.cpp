#include "app/platform/video_player.h"

#include <QAudioOutput>
#include <QMediaPlayer>
#include <QVideoFrame>
#include <QVideoSink>

namespace quarn {

VideoPlayer::VideoPlayer(const QUrl& source) : m_player(std::make_unique<QMediaPlayer>()) {
    auto* const sink = new QVideoSink(m_player.get());
    m_player->setVideoSink(sink);
    m_player->setAudioOutput(new QAudioOutput(m_player.get()));

    const auto notify = [this] { notifyListeners(); };
    connect(sink, &QVideoSink::videoFrameChanged, this, [this](const QVideoFrame& frame) {
        if (frame.isValid())
            m_frame = frame.toImage();
        notifyListeners();
    });
    connect(m_player.get(), &QMediaPlayer::playbackStateChanged, this, notify);
    connect(m_player.get(), &QMediaPlayer::positionChanged, this, notify);
    connect(m_player.get(), &QMediaPlayer::errorOccurred, this, notify);

    m_player->setSource(source);
    m_player->play();
}

VideoPlayer::~VideoPlayer() {
    m_player->disconnect(this);
    m_player->videoSink()->disconnect(this);
}

bool VideoPlayer::hasFailed() const {
    return m_player->source().isEmpty() || m_player->error() != QMediaPlayer::NoError;
}

bool VideoPlayer::isPlaying() const {
    return m_player->playbackState() == QMediaPlayer::PlayingState;
}

Milliseconds VideoPlayer::position() const {
    return Milliseconds(m_player->position());
}

Milliseconds VideoPlayer::duration() const {
    return Milliseconds(m_player->duration());
}

bool VideoPlayer::isMuted() const {
    return m_player->audioOutput()->isMuted();
}

void VideoPlayer::setPlaying(bool playing) {
    playing ? m_player->play() : m_player->pause();
}

void VideoPlayer::seek(Milliseconds position) {
    m_player->setPosition(position.count());
}

void VideoPlayer::setMuted(bool muted) {
    m_player->audioOutput()->setMuted(muted);
    notifyListeners();
}

} // namespace quarn
