#pragma once

#include "app/platform/platform.h"
#include "core/files.h"
#include "tests/support/platform/fake_devices.h"
#include "tests/support/platform/fake_position_source.h"

namespace quarn::test {

/// A window frame that only remembers what it was asked for.
class FakeWindowFrame : public WindowFrame {
public:
    void setMinimumSize(QSize value) override { minimumSize = value; }
    void setSize(QSize value) override { size = value; }
    void center() override { centered = true; }
    void show() override { shown = true; }
    void maximize() override { setState(WindowState::maximized); }
    void restore() override { setState(WindowState::normal); }
    void minimize() override { setState(WindowState::minimized); }
    void setFullScreen(bool enabled) override { fullScreen = enabled; }
    void close() override { closed = true; }
    void startDrag() override { ++drags; }
    void startResize(Qt::Edges edges) override { resizes.append(edges); }

    QSize minimumSize;
    QSize size;
    bool centered = false;
    bool shown = false;
    bool fullScreen = false;
    bool closed = false;
    int drags = 0;
    QList<Qt::Edges> resizes;
};

/// A platform that touches nothing outside the test. Hand `platform` to the application.
class FakePlatform : UrlSchemeRegistry, KeepAwake, UserSession {
public:
    FakePlatform();

    FakeWindowFrame windowFrame;
    DeepLinks deepLinks;
    Observable<bool> darkMode;
    FakeCamera camera;
    FakeFileDialogs fileDialogs;
    FakeOpener opener;
    FakePushMessaging push;
    FakeNotifications notifications;
    FakeAudioPlayer audio;
    FakePositionSource positions;
    AccessibilitySettings accessibility;
    QStringList registeredSchemes;
    /// Why the system refuses to register a scheme, if it does.
    std::optional<WriteFailure> schemeRefusal;
    bool keptAwake = false;
    int logOffs = 0;
    /// As Windows or logind do for a user whom policy keeps signed in.
    bool refusesLogOff = false;

    Platform platform;

private:
    void registerScheme(const QString& scheme) override {
        if (schemeRefusal)
            throw WriteRefusal("applications/vumbel.desktop", *schemeRefusal);
        registeredSchemes.append(scheme);
    }
    void setEnabled(bool enabled) override { keptAwake = enabled; }
    Task<> logOff() override;
};

} // namespace quarn::test
