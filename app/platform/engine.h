#pragma once

#include "app/platform/platform.h"
#include "app/platform/position_source.h"
#include "app/platform/system.h"
#include "app/platform/toolkit.h"

#include <QWidget>

#include <optional>
#include <vector>

/// What stands behind the host's handle: Qt's application object, the view, the platform's
/// services and, from the first turn of the message loop, the application that runs on them.
struct QuarnEngine {
public:
    using ApplicationFactory = std::function<std::unique_ptr<QWidget>(quarn::Platform&)>;

    /// Throws when Qt cannot run here, before anything has been read or written.
    QuarnEngine(const QString& dataDirectory, ApplicationFactory createApplication);
    ~QuarnEngine();

    const QString& dataDirectory() const { return m_dataDirectory; }
    /// The frameless top-level widget that the application's root widget fills.
    QWidget& view() { return m_view; }
    quarn::DeepLinks& deepLinks() { return m_deepLinks; }
    quarn::Observable<bool>& darkMode() { return *m_services.darkMode; }

    /// Completes the platform, once; the application starts on the next turn of the message loop.
    void setWindowFrame(std::unique_ptr<quarn::WindowFrame> frame);
    quarn::WindowFrame* windowFrame() const { return m_frame.get(); }

    void setNextFrameCallback(std::function<void()> callback) { m_onFrame = std::move(callback); }
    void forceRedraw();

    /// Runs `work` as an event of Qt's. What the host calls must reach the application this way:
    /// outside an event, `deleteLater` never takes effect under a foreign message loop.
    void post(std::function<void()> work);

private:
    /// Qt gets a command line of our own. The real one may come from a web page by way of a link,
    /// and Qt would obey options in it that load libraries.
    struct ToolkitArguments {
        explicit ToolkitArguments(const QByteArrayList& options);

        QByteArrayList texts;
        std::vector<char*> pointers;
        int count = 0;
    };

    void startApplication();

    // Each depends on those above it.
    QString m_dataDirectory;
    ApplicationFactory m_createApplication;
    ToolkitArguments m_toolkitArguments;
    quarn::Toolkit m_toolkit;
    QWidget m_view;
    quarn::SystemServices m_services;
    std::unique_ptr<quarn::Camera> m_camera = quarn::createSystemCamera();
    std::unique_ptr<quarn::FileDialogs> m_fileDialogs = quarn::createSystemFileDialogs(m_view);
    std::unique_ptr<quarn::Opener> m_opener = quarn::createSystemOpener();
    quarn::PushMessaging m_push;
    std::unique_ptr<quarn::LocalNotifications> m_notifications = quarn::createSystemNotifications();
    std::unique_ptr<quarn::AudioPlayer> m_audio = quarn::createSystemAudioPlayer();
    std::unique_ptr<quarn::PositionSource> m_positions = quarn::createSystemPositionSource();
    quarn::DeepLinks m_deepLinks;
    std::unique_ptr<quarn::WindowFrame> m_frame;
    std::function<void()> m_onFrame;
    std::optional<quarn::Platform> m_platform;
    std::unique_ptr<QWidget> m_root;
};
