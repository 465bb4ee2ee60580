#pragma once

#include <QDateTime>
#include <QImage>
#include <QString>
#include <QUrl>

#include <functional>
#include <memory>
#include <optional>

/// The module `devices`: Qt Multimedia, Qt Positioning and zbar behind a few small classes. Only
/// the pages that play, film, scan or track need those libraries, and loading them with `app`
/// made every start a fifth slower; so they lie in a library of their own beside `app`, which
/// loads it when first needed (`app/platform/device_module.h`). The module knows nothing of `app`
/// and speaks only in the types of Qt and of the standard library, so that neither side has a
/// second copy of the other's code.
namespace quarn::devices {

/// Raised with every change to this file, so that `app` never calls into a module of another shape.
constexpr int kVersion = 1;
constexpr char kEntryName[] = "quarnDevices";

/// A callback may destroy the object that calls it.
using Callback = std::function<void()>;
using FailureCallback = std::function<void(const QString& error)>;

/// A medium that plays with its sound; a video also has pictures. Times are in milliseconds.
class Player {
public:
    virtual ~Player() = default;

    virtual void setSource(const QUrl& source) = 0;
    virtual bool hasSource() const = 0;
    virtual void setPlaying(bool playing) = 0;
    virtual bool isPlaying() const = 0;
    /// Whether enough is loaded to play on.
    virtual bool isBuffered() const = 0;
    virtual bool hasEnded() const = 0;
    virtual bool hasFailed() const = 0;
    virtual QString errorText() const = 0;
    virtual qint64 position() const = 0;
    /// 0 while unknown.
    virtual qint64 duration() const = 0;
    virtual void seek(qint64 position) = 0;
    virtual double rate() const = 0;
    virtual void setRate(double rate) = 0;
    virtual bool isMuted() const = 0;
    virtual void setMuted(bool muted) = 0;
    /// The latest picture of a video; null until the first has been decoded, and for a sound.
    virtual const QImage& frame() const = 0;
};

/// The default camera, which runs for as long as this exists.
class CameraStream {
public:
    virtual ~CameraStream() = default;

    /// There was no camera at the start, or it has failed since.
    virtual bool hasFailed() const = 0;
    /// The latest picture, converted when first asked for; null until one has arrived.
    virtual QImage frame() const = 0;
};

/// A position as a receiver tells it; it may leave out any part but the coordinate.
struct Fix {
    double latitude = 0;
    double longitude = 0;
    std::optional<double> accuracyMeters;
    std::optional<double> metersPerSecond;
    QDateTime time;
};

enum class PositionError { timeout, access, other };

struct PositionRequest {
    /// Empty for the system's service.
    QString nmeaAddress;
    /// Of a receiver whose stream tells only the factor by which the satellites' geometry
    /// multiplies it.
    double rangeErrorMeters = 0;
    int intervalMilliseconds = 1000;
    /// Only for valid fixes.
    std::function<void(const Fix&)> onFix;
    /// `code` is the number of Qt's error.
    std::function<void(PositionError error, int code)> onError;
};

/// A source of positions. It stops when destroyed, which its own callbacks may do.
class PositionFeed {
public:
    virtual ~PositionFeed() = default;

    virtual void start() = 0;
};

/// The one entry point of the module, got by `kEntryName` as an `Entry`.
struct Module {
    std::unique_ptr<Player> (*createSoundPlayer)(Callback onChange);
    /// `onChange` is also called for each new picture.
    std::unique_ptr<Player> (*createVideoPlayer)(Callback onChange);

    bool (*hasCamera)();
    /// Never null; without a camera the stream has failed from the start.
    std::unique_ptr<CameraStream> (*openCamera)(Callback onFrame, FailureCallback onFailure);

    /// Null if there is no such source.
    std::unique_ptr<PositionFeed> (*createPositionFeed)(PositionRequest request);
    /// Along the surface of the earth.
    double (*distanceInMeters)(double fromLatitude, double fromLongitude, double toLatitude,
                               double toLongitude);

    /// The text of a QR code somewhere in the picture. Safe on any thread.
    std::optional<QString> (*readQrCode)(const QImage& picture);
};

/// Null if `version` is not `kVersion`.
using Entry = const Module* (*)(int version);

} // namespace quarn::devices
