#include "app/platform/camera.h"

#include "app/platform/device_module.h"
#include "core/log.h"

namespace quarn {
namespace {

class SystemCameraFeed : public CameraFeed {
public:
    explicit SystemCameraFeed(const devices::Module* module) {
        if (module)
            m_stream = module->openCamera([this] { notifyListeners(); },
                                          [this](const QString& error) {
                                              logWarning("The camera failed: " + error);
                                              notifyListeners();
                                          });
    }

    QImage frame() const override { return m_stream ? m_stream->frame() : QImage(); }
    bool hasFailed() const override { return !m_stream || m_stream->hasFailed(); }

private:
    std::unique_ptr<devices::CameraStream> m_stream;
};

class SystemCamera : public Camera {
public:
    bool isAvailable() const override {
        const devices::Module* const module = deviceModule();
        return module && module->hasCamera();
    }

    std::unique_ptr<CameraFeed> open() override {
        return std::make_unique<SystemCameraFeed>(deviceModule());
    }
};

} // namespace

std::unique_ptr<Camera> createSystemCamera() {
    return std::make_unique<SystemCamera>();
}

} // namespace quarn
