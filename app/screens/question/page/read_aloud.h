#pragma once

#include "app/platform/audio.h"

#include <QStringList>

namespace quarn {

/// Reads the texts of one page aloud, one at a time. The audio of all of them is asked for once, at
/// the first press. Notifies when a text starts or stops, and falls silent when destroyed.
class ReadAloud : public Notifier {
public:
    /// Yields the address of each text's audio.
    using Synthesizer = std::function<Task<QStringList>(QStringList texts)>;

    ReadAloud(QStringList texts, Synthesizer synthesizer, AudioPlayer& player);

    bool isPlaying(const QString& text) const { return m_playback && text == m_playingText; }
    /// How long the text that plays takes at its speed, once that is known.
    std::optional<Milliseconds> playbackDuration() const;

    /// Throws if the audio cannot be had; after that, and while it is fetched, it does nothing.
    Task<> playTts(QString text, double rate);
    void stop();

private:
    QStringList m_texts;
    Synthesizer m_synthesizer;
    AudioPlayer& m_player;
    bool m_requested = false;
    QStringList m_audioUrls;
    QString m_playingText;
    double m_rate = 1;
    std::unique_ptr<AudioPlayback> m_playback;
};

} // namespace quarn
