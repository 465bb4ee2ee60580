#pragma once

#include "core/notifier.h"

#include <QImage>

#include <memory>

namespace quarn {

/// The picture of a camera, which runs for as long as this exists. Notifies for each new frame, and
/// when it fails.
class CameraFeed : public Notifier {
public:
    /// The latest one; null until the first has arrived.
    virtual QImage frame() const = 0;
    /// There is no camera, it is in use or forbidden, or it was unplugged.
    virtual bool hasFailed() const = 0;
};

class Camera {
public:
    virtual ~Camera() = default;

    virtual bool isAvailable() const = 0;
    /// Starts the default camera. Never null: without a camera, the feed has failed.
    virtual std::unique_ptr<CameraFeed> open() = 0;
};

/// Qt Multimedia starts only when this is first used.
std::unique_ptr<Camera> createSystemCamera();

} // namespace quarn
