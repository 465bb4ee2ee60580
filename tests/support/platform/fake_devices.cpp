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

} // namespace quarn::test
