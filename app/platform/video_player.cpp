/*
 * Forwards calls to a player from the module of devices and passes its notices on to this object's
 * listeners. The player is made once, in the constructor, so one that is missing stays missing.
 * Queries then return false, zero or a null image, except that `hasFailed` is true.
 */
#include "app/platform/video_player.h"

#include "app/platform/device_module.h"

namespace quarn {

VideoPlayer::VideoPlayer(const QUrl& source) {
    if (const devices::Module* const module = deviceModule())
        m_player = module->createVideoPlayer([this] { notifyListeners(); });
    if (!m_player)
        return;
    m_player->setSource(source);
    m_player->setPlaying(true);
}

// Defined here because the header only declares `devices::Player`, and deleting it needs the full
// type.
VideoPlayer::~VideoPlayer() = default;

const QImage& VideoPlayer::frame() const {
    // Static, because the function returns a reference that must outlive the call.
    static const QImage none;
    return m_player ? m_player->frame() : none;
}

bool VideoPlayer::hasFailed() const {
    return !m_player || !m_player->hasSource() || m_player->hasFailed();
}

bool VideoPlayer::isPlaying() const {
    return m_player && m_player->isPlaying();
}

Milliseconds VideoPlayer::position() const {
    return Milliseconds(m_player ? m_player->position() : 0);
}

Milliseconds VideoPlayer::duration() const {
    return Milliseconds(m_player ? m_player->duration() : 0);
}

bool VideoPlayer::isMuted() const {
    return m_player && m_player->isMuted();
}

void VideoPlayer::setPlaying(bool playing) {
    if (m_player)
        m_player->setPlaying(playing);
}

void VideoPlayer::seek(Milliseconds position) {
    if (m_player)
        m_player->seek(position.count());
}

void VideoPlayer::setMuted(bool muted) {
    if (m_player)
        m_player->setMuted(muted);
    notifyListeners();
}

} // namespace quarn
