/*
 * Fetches the audio addresses of all texts once, then plays one text at a time through the shared
 * player. playTts() replaces the playback, whose changes are passed on to listeners, and stop()
 * drops it when it has ended.
 */
#include "app/screens/question/page/read_aloud.h"

#include "core/web_address.h"

namespace quarn {

ReadAloud::ReadAloud(QStringList texts, Synthesizer synthesizer, AudioPlayer& player)
    : m_texts(std::move(texts)), m_synthesizer(std::move(synthesizer)), m_player(player) {}

std::optional<Milliseconds> ReadAloud::playbackDuration() const {
    const std::optional<Milliseconds> length = m_playback ? m_playback->duration() : std::nullopt;
    if (!length)
        return std::nullopt;
    // The rate shortens the time: 6000 ms of audio at rate 1.5 take 4000 ms.
    return std::chrono::duration_cast<Milliseconds>(*length / m_rate);
}

Task<> ReadAloud::playTts(QString text, double rate) {
    if (!std::exchange(m_requested, true))
        m_audioUrls = co_await m_synthesizer(m_texts);

    // A text that is not in the list yields an empty URL here instead of an invalid access.
    const QUrl url(m_audioUrls.value(m_texts.indexOf(text)).trimmed());
    // The player would open a local file just as well.
    if (!isWebAddress(url))
        co_return;

    m_playback.reset();
    m_playback = m_player.play(url, rate);
    m_playingText = text;
    m_rate = rate;
    m_playback->listen(this, [this] { m_playback->hasEnded() ? stop() : notifyListeners(); });
    notifyListeners();
}

void ReadAloud::stop() {
    m_playback.reset();
    notifyListeners();
}

} // namespace quarn
