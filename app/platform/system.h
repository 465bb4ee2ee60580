#pragma once

#include "app/platform/system_services.h"
#include "core/notifier.h"
#include "host/embedding.h"

#include <memory>

// What the engine needs of the operating system; windows/ and linux/ each define it.
namespace quarn {

/// Prepares Qt for this system and returns the options to create its application object with.
QByteArrayList prepareToolkit(const QString& dataDirectory);

QuarnViewApi systemViewApi();

struct SystemServices {
    std::unique_ptr<UrlSchemeRegistry> urlSchemes;
    std::unique_ptr<KeepAwake> keepAwake;
    std::unique_ptr<UserSession> userSession;
    std::unique_ptr<Observable<bool>> darkMode;
    AccessibilitySettings accessibility;
};

SystemServices createSystemServices(const QString& dataDirectory);

} // namespace quarn
