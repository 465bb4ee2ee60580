/*
 * Adapts the `win32` functions to the service interfaces that the application uses on every
 * platform. The adapters convert Qt strings, turn a failed registration or log-off into an
 * exception and keep the blocking log-off on a worker. `createSystemServices` bundles them and
 * reads the dark mode and accessibility settings at the moment of the call.
 */
#include "app/platform/system.h"
#include "app/platform/windows/win32_services.h"
#include "core/failure.h"
#include "core/files.h"
#include "host/windows/theme_setting.h"

#include <QCoreApplication>
#include <QDir>

namespace quarn {
namespace {

class WindowsSchemeRegistry : public UrlSchemeRegistry {
public:
    void registerScheme(const QString& scheme) override {
        // Qt returns the path with forward slashes, while the registered command is to hold
        // backslashes.
        const QString program = QDir::toNativeSeparators(QCoreApplication::applicationFilePath());
        if (!win32::registerUrlScheme(scheme.toStdWString(), program.toStdWString())) {
            throw WriteRefusal("HKEY_CURRENT_USER\\Software\\Classes\\" + scheme,
                               {WriteFailure::Kind::refused, "The registry refused the entry"});
        }
    }
};

class WindowsKeepAwake : public KeepAwake {
public:
    void setEnabled(bool enabled) override { win32::setKeepAwake(enabled); }
};

class WindowsSession : public UserSession {
public:
    Task<> logOff() override {
        // The call can block for up to 30 s, so it must not run on the calling thread.
        const std::optional<unsigned long> code = co_await runOnWorker(win32::logOff);
        // An empty optional also compares unequal to 0, so a program that did not run fails here
        // too.
        if (code != 0) {
            throw Failure(code ? QString("shutdown /l ended with code %1").arg(*code)
                               : QString("shutdown /l did not run"));
        }
    }
};

} // namespace

SystemServices createSystemServices(const QString&) {
    // The view keeps the dark mode current: a change comes as a message to the top-level window.
    return {.urlSchemes = std::make_unique<WindowsSchemeRegistry>(),
            .keepAwake = std::make_unique<WindowsKeepAwake>(),
            .userSession = std::make_unique<WindowsSession>(),
            .darkMode =
                std::make_unique<Observable<bool>>(win32::appsUseDarkTheme().value_or(false)),
            .accessibility = {.accessibleNavigation = win32::isScreenReaderRunning(),
                              .highContrast = win32::isHighContrastOn()}};
}

} // namespace quarn
