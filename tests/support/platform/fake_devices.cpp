/*
 * The devices answer from fields that the test has set, and note what they were asked for. Feeds
 * and playbacks keep a reference to their device and count themselves in and out of it, so a test
 * can see whether they have been released; the device has to outlive them.
 */
#include "tests/support/platform/fake_devices.h"

#include <QUrl>

namespace quarn::test {
namespace {

class FakeCameraFeed : public CameraFeed {
public:
    explicit FakeCameraFeed(FakeCamera& camera) : m_camera(camera) {
        ++m_camera.runningFeeds;
        m_camera.scene.listen(this, [this] { notifyListeners(); });
    }
    ~FakeCameraFeed() override { --m_camera.runningFeeds; }

    QImage frame() const override { return m_camera.scene.value(); }
    bool hasFailed() const override { return !m_camera.available; }

private:
    FakeCamera& m_camera;
};

class FakePlayback : public AudioPlayback {
public:
    FakePlayback(FakeAudioPlayer& player, double rate) : m_player(player) {
        ++m_player.playing;
        // A clip of 10 s ends after 5 s at a rate of 2, and after 20 s at a rate of 0.5.
        const auto length = std::chrono::duration_cast<Milliseconds>(player.clipLength / rate);
        m_end = Clock::current().after(length, [this] { notifyListeners(); });
    }
    ~FakePlayback() override { --m_player.playing; }

    // The length of the clip itself, whatever the rate: still 10 s when a rate of 2 ends it after
    // 5 s.
    std::optional<Milliseconds> duration() const override { return m_player.clipLength; }
    bool hasEnded() const override { return !m_end.isActive(); }

private:
    FakeAudioPlayer& m_player;
    Timer m_end;
};

} // namespace

std::unique_ptr<CameraFeed> FakeCamera::open() {
    return std::make_unique<FakeCameraFeed>(*this);
}

Task<std::optional<QString>> FakeFileDialogs::chooseFileToOpen(QString, QStringList) {
    return readyTask(choice);
}

Task<std::optional<QString>> FakeFileDialogs::chooseFileToSave(QString fileName) {
    suggestedNames.append(fileName);
    return readyTask(choice);
}

bool FakeOpener::open(const QUrl& url) {
    opened.append(url.toString());
    return succeeds;
}

std::unique_ptr<AudioPlayback> FakeAudioPlayer::play(const QUrl& source, double rate) {
    played.push_back({source, rate});
    return std::make_unique<FakePlayback>(*this, rate);
}

} // namespace quarn::test
