#include "app/platform/audio.h"

#include "app/platform/device_module.h"
#include "core/files.h"
#include "core/log.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTemporaryDir>

namespace quarn {
namespace {

constexpr Milliseconds kDownloadTimeout = 20s;

/// Plays a downloaded copy, because a change of speed seeks, which not every server allows.
class SystemPlayback : public AudioPlayback {
public:
    SystemPlayback(const QUrl& source, double rate) : m_rate(rate) {
        if (const devices::Module* const module = deviceModule())
            // Queued, because a listener may destroy the player, which it would not survive
            // mid-signal.
            m_player = module->createSoundPlayer([this] {
                QMetaObject::invokeMethod(this, [this] { update(); }, Qt::QueuedConnection);
            });
        launch(downloadAndPlay(source));
    }

    std::optional<Milliseconds> duration() const override { return m_duration; }
    bool hasEnded() const override { return m_ended; }

private:
    Task<> downloadAndPlay(QUrl source) {
        m_network.setTransferTimeout(int(kDownloadTimeout.count()));
        QNetworkReply* const reply = m_network.get(QNetworkRequest(source));
        co_await awaitSignal(reply, &QNetworkReply::finished);
        if (reply->error() != QNetworkReply::NoError)
            co_return fail(QString("network error %1").arg(int(reply->error())));
        // Windows tells the format by the name's ending.
        const QString copy = m_folder.filePath(safeFileName(source.fileName()));
        if (!m_folder.isValid() || !writeFileAtomically(copy, reply->readAll()))
            co_return fail("no room for a copy");
        if (!m_player)
            co_return fail("there is no player");
        m_player->setSource(QUrl::fromLocalFile(copy));
        m_player->setPlaying(true);
    }

    void update() {
        if (m_ended)
            return;
        if (m_player->hasFailed())
            return fail(m_player->errorText());
        if (m_player->isBuffered()) {
            // GStreamer ignores a rate that is set before it plays.
            if (m_player->rate() != m_rate)
                m_player->setRate(m_rate);
            if (m_player->duration() > 0)
                m_duration = Milliseconds(m_player->duration());
        }
        m_ended = m_player->hasEnded();
        notifyListeners();
    }

    void fail(const QString& reason) {
        logWarning("A sound could not be played: " + reason);
        m_ended = true;
        notifyListeners();
    }

    double m_rate;
    std::optional<Milliseconds> m_duration;
    bool m_ended = false;
    QNetworkAccessManager m_network;
    QTemporaryDir m_folder;
    std::unique_ptr<devices::Player> m_player;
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
