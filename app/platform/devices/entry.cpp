// The one export of the module `devices`.
#include "app/platform/devices/camera_stream.h"
#include "app/platform/devices/players.h"
#include "app/platform/devices/position_feed.h"
#include "app/platform/devices/qr_scan.h"

// Gives the caller one table of functions for players, the camera, positions, distances and QR
// codes. The table is static, so the pointer holds for as long as the module stays loaded. Any
// `version` other than `kVersion` yields null, which the caller must check for.
extern "C" Q_DECL_EXPORT const quarn::devices::Module* quarnDevices(int version) {
    using namespace quarn::devices;
    static const Module module{.createSoundPlayer = createSoundPlayer,
                               .createVideoPlayer = createVideoPlayer,
                               .hasCamera = hasCamera,
                               .openCamera = openCamera,
                               .createPositionFeed = createPositionFeed,
                               .distanceInMeters = distanceInMeters,
                               .readQrCode = readQrCode};
    return version == kVersion ? &module : nullptr;
}
