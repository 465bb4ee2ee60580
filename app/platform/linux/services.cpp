/*
 * Provides the desktop's services on Linux: the screen saver and the dark mode over the session
 * bus, logging off through loginctl, and URL schemes through a desktop entry.
 * `createSystemServices` builds them all. Bus calls go through `BusObject::call`, which never
 * waits, so their results arrive later from the event loop, and the classes must cope with what
 * has changed meanwhile. Without a session bus these calls do nothing, and dark mode keeps its
 * initial value.
 */
#include "app/platform/linux/desktop_entry.h"
#include "app/platform/system.h"
#include "core/failure.h"
#include "core/log.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>
#include <QProcess>
#include <QStandardPaths>
#include <QTimer>

namespace quarn {
namespace {

/// Asking Qt for the session bus where there is none would start one.
bool hasSessionBus() {
    return !qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS");
}

/// An object on the desktop's session bus.
struct BusObject {
    const char* service;
    const char* path;
    const char* interface;

    /// Does not wait. `onReply` gets the first result, and is not called when the call fails.
    void call(const QString& method, const QVariantList& arguments, QObject* owner,
              std::function<void(const QVariant&)> onReply = {}) const {
        if (!hasSessionBus())
            return;
        QDBusMessage message = QDBusMessage::createMethodCall(service, path, interface, method);
        message.setArguments(arguments);
        // The watcher belongs to `owner`, which is also the context of the connection. If the
        // owner is destroyed before the reply arrives, both go with it and `onReply` does not run
        // on a dead object.
        auto* watcher =
            new QDBusPendingCallWatcher(QDBusConnection::sessionBus().asyncCall(message), owner);
        QObject::connect(watcher, &QDBusPendingCallWatcher::finished, owner,
                         [watcher, method, onReply = std::move(onReply)] {
                             watcher->deleteLater();
                             if (watcher->isError())
                                 logDebug(method + ": " + watcher->error().message());
                             else if (onReply)
                                 onReply(watcher->reply().arguments().value(0));
                         });
    }
};

constexpr BusObject screenSaver{"org.freedesktop.ScreenSaver", "/org/freedesktop/ScreenSaver",
                                "org.freedesktop.ScreenSaver"};
constexpr BusObject desktopSettings{"org.freedesktop.portal.Desktop",
                                    "/org/freedesktop/portal/desktop",
                                    "org.freedesktop.portal.Settings"};

// Holds at most one cookie, the receipt that the screen saver service gives for an inhibition and
// wants back to end it. `m_enabled` is the latest wish, `m_cookie` what has been granted so far;
// the two may differ while a call is under way.
class ScreenSaverInhibitor : public QObject, public KeepAwake {
public:
    void setEnabled(bool enabled) override {
        // Repeating the same wish sends nothing, so inhibitions do not pile up.
        if (std::exchange(m_enabled, enabled) == enabled)
            return;
        if (!enabled) {
            releaseCookie();
            return;
        }
        // Switched on and off before the reply, there is no cookie to release yet, so the reply
        // releases its own at once. Switched on, off and on again, two replies come: the second
        // releases the first cookie and keeps its own, leaving one inhibition.
        screenSaver.call("Inhibit", {"Vumbel", "Exam"}, this, [this](const QVariant& cookie) {
            // The wish may have changed, even twice, while the call was under way.
            releaseCookie();
            m_cookie = cookie;
            if (!m_enabled)
                releaseCookie();
        });
    }

private:
    void releaseCookie() {
        // The cookie is cleared as it is sent, so it is given back only once. An invalid one means
        // that nothing is held.
        if (m_cookie.isValid())
            screenSaver.call("UnInhibit", {std::exchange(m_cookie, {})}, this);
    }

    bool m_enabled = false;
    QVariant m_cookie;
};

// Ends the login session by running loginctl, and fails with the tool's own output if that does
// not succeed.
class LoginSession : public QObject, public UserSession {
public:
    Task<> logOff() override {
        const QString session = qEnvironmentVariable("XDG_SESSION_ID");
        if (session.isEmpty())
            throw Failure("There is no login session to end");
        // Never asks for a password: nobody could answer in a kiosk.
        auto* process = new QProcess(this);
        // Error messages go to the other channel; merged, `readAll` below includes them in the
        // failure.
        process->setProcessChannelMode(QProcess::MergedChannels);
        const Completer<> ended;
        QObject::connect(process, &QProcess::errorOccurred, process,
                         [process, ended](QProcess::ProcessError error) {
                             // Only a process that never started emits no `finished`. After a
                             // crash that signal still follows, so handling the crash here too
                             // would complete `ended` twice.
                             if (error != QProcess::FailedToStart)
                                 return;
                             ended.fail(
                                 Failure("loginctl did not start: " + process->errorString()));
                             process->deleteLater();
                         });
        QObject::connect(
            process, &QProcess::finished, process,
            [process, ended](int code, QProcess::ExitStatus status) {
                // Takes effect only in a later turn of the event loop, so the output can still be
                // read below.
                process->deleteLater();
                // The exit code means something only after a normal exit, so a crash counts as a
                // failure whatever the code.
                if (status == QProcess::NormalExit && code == 0) {
                    ended.complete();
                    return;
                }
                ended.fail(Failure(QString("loginctl ended with code %1: %2")
                                       .arg(code)
                                       .arg(QString::fromLocal8Bit(process->readAll().trimmed()))));
            });
        // Started after both connections are made, so that an immediate failure is not missed. The
        // "--" keeps the session's name from being read as an option.
        process->start("loginctl", {"--no-ask-password", "terminate-session", "--", session});
        co_await ended.task();
    }
};

// Follows the desktop's colour scheme. The signal serves only as a prompt to ask again; its
// contents are not looked at.
class DesktopDarkMode : public Observable<bool> {
public:
    DesktopDarkMode() {
        if (!hasSessionBus())
            return;
        // The bus connects only to declared slots, so a timer lends its own.
        m_changed.setSingleShot(true);
        // With its interval of 0 the timer fires in the next turn of the event loop, and a restart
        // replaces the pending one, so a burst of changes leads to one `read`.
        m_changed.callOnTimeout(this, [this] { read(); });
        QDBusConnection::sessionBus().connect(desktopSettings.service, desktopSettings.path,
                                              desktopSettings.interface, "SettingChanged",
                                              &m_changed, SLOT(start()));
        // Subscribed before the first reading, so a change in between is not lost.
        read();
    }

private:
    void read() {
        constexpr uint preferDark = 1;
        desktopSettings.call("Read", {"org.freedesktop.appearance", "color-scheme"}, this,
                             [this](QVariant scheme) {
                                 // The portal wraps its answer in a variant within a variant, so
                                 // layers are removed until the number is bare. Only 1 means dark;
                                 // 0, 2 or an answer that is no number give false. A failed call
                                 // leaves the value as it was.
                                 while (scheme.userType() == qMetaTypeId<QDBusVariant>())
                                     scheme = scheme.value<QDBusVariant>().variant();
                                 set(scheme.toUInt() == preferDark);
                             });
    }

    QTimer m_changed;
};

} // namespace

// Needs the application object, since Qt takes the program's path from it. The two accessibility
// values are read once, here, and do not follow later changes, whereas `darkMode` does.
SystemServices createSystemServices(const QString& dataDirectory) {
    return {.urlSchemes = std::make_unique<DesktopEntryRegistry>(
                QStandardPaths::writableLocation(QStandardPaths::ApplicationsLocation),
                QCoreApplication::applicationFilePath(), dataDirectory + "/icon.svg"),
            .keepAwake = std::make_unique<ScreenSaverInhibitor>(),
            .userSession = std::make_unique<LoginSession>(),
            .darkMode = std::make_unique<DesktopDarkMode>(),
            .accessibility = {.accessibleNavigation = QAccessible::isActive(),
                              .highContrast =
                                  qEnvironmentVariable("GTK_THEME").startsWith("HighContrast")}};
}

} // namespace quarn
