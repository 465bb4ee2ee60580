#pragma once

#include "app/platform/audio.h"
#include "app/platform/camera.h"
#include "app/platform/deep_links.h"
#include "app/platform/file_dialogs.h"
#include "app/platform/notifications.h"
#include "app/platform/opener.h"
#include "app/platform/system_services.h"
#include "app/platform/window_frame.h"

namespace quarn {

class PositionSource;

/// What the host and the operating system give the application when it starts. Tests use a
/// `FakePlatform`.
struct Platform {
    WindowFrame& windowFrame;
    DeepLinks& deepLinks;
    UrlSchemeRegistry& urlSchemes;
    KeepAwake& keepAwake;
    UserSession& userSession;
    /// Whether the user has set the system to dark.
    const Observable<bool>& darkMode;
    Camera& camera;
    FileDialogs& fileDialogs;
    Opener& opener;
    PushMessaging& push;
    LocalNotifications& notifications;
    AudioPlayer& audio;
    PositionSource& positions;
    const AccessibilitySettings& accessibility;
};

} // namespace quarn
