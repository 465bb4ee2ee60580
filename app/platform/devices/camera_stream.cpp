#include "app/platform/devices/camera_stream.h"

#include <QCamera>
#include <QMediaCaptureSession>
#include <QMediaDevices>
#include <QVideoFrame>
#include <QVideoSink>

namespace quarn::devices {
namespace {

class SystemCameraStream : public CameraStream {
public:
    SystemCameraStream(Callback onFrame, FailureCallback onFailure)
        : m_failed(!m_camera.isAvailable()),
          m_onFrame(std::move(onFrame)),
          m_onFailure(std::move(onFailure)) {
        if (m_failed)
            return;
        QObject::connect(&m_sink, &QVideoSink::videoFrameChanged, &m_context, [this] {
            m_converted = {};
            // By a copy, since the callback may destroy this.
            const Callback onFrame = m_onFrame;
            onFrame();
        });
        QObject::connect(&m_camera, &QCamera::errorOccurred, &m_context, [this] {
            m_failed = true;
            const FailureCallback onFailure = m_onFailure;
            onFailure(m_camera.errorString());
        });
        m_session.setCamera(&m_camera);
        m_session.setVideoSink(&m_sink);
        m_camera.start();
    }

    ~SystemCameraStream() override {
        QObject::disconnect(&m_sink, nullptr, &m_context, nullptr);
        QObject::disconnect(&m_camera, nullptr, &m_context, nullptr);
        m_camera.stop();
    }

    bool hasFailed() const override { return m_failed; }

    QImage frame() const override {
        if (m_converted.isNull())
            m_converted = m_sink.videoFrame().toImage();
        return m_converted;
    }

private:
    QCamera m_camera;
    QVideoSink m_sink;
    QMediaCaptureSession m_session;
    /// Frames that nobody looks at are not converted.
    mutable QImage m_converted;
    bool m_failed;
    Callback m_onFrame;
    FailureCallback m_onFailure;
    QObject m_context;
};

} // namespace

bool hasCamera() {
    return !QMediaDevices::videoInputs().isEmpty();
}

std::unique_ptr<CameraStream> openCamera(Callback onFrame, FailureCallback onFailure) {
    return std::make_unique<SystemCameraStream>(std::move(onFrame), std::move(onFailure));
}

} // namespace quarn::devices
