#include "app/platform/camera.h"

#include "core/log.h"

#include <QCamera>
#include <QMediaCaptureSession>
#include <QMediaDevices>
#include <QVideoFrame>
#include <QVideoSink>

namespace quarn {
namespace {

class SystemCameraFeed : public CameraFeed {
public:
    SystemCameraFeed() : m_failed(!m_camera.isAvailable()) {
        if (m_failed)
            return;
        connect(&m_sink, &QVideoSink::videoFrameChanged, this, [this] {
            m_converted = {};
            notifyListeners();
        });
        connect(&m_camera, &QCamera::errorOccurred, this, [this] {
            logWarning("The camera failed: " + m_camera.errorString());
            m_failed = true;
            notifyListeners();
        });
        m_session.setCamera(&m_camera);
        m_session.setVideoSink(&m_sink);
        m_camera.start();
    }

    ~SystemCameraFeed() override {
        m_sink.disconnect(this);
        m_camera.disconnect(this);
        m_camera.stop();
    }

    QImage frame() const override {
        if (m_converted.isNull())
            m_converted = m_sink.videoFrame().toImage();
        return m_converted;
    }

    bool hasFailed() const override { return m_failed; }

private:
    QCamera m_camera;
    QVideoSink m_sink;
    QMediaCaptureSession m_session;
    /// Frames that nobody looks at are not converted.
    mutable QImage m_converted;
    bool m_failed;
};

class SystemCamera : public Camera {
public:
    bool isAvailable() const override { return !QMediaDevices::videoInputs().isEmpty(); }
    std::unique_ptr<CameraFeed> open() override { return std::make_unique<SystemCameraFeed>(); }
};

} // namespace

std::unique_ptr<Camera> createSystemCamera() {
    return std::make_unique<SystemCamera>();
}

} // namespace quarn
