#pragma once

#include "app/platform/audio.h"
#include "app/platform/camera.h"
#include "app/platform/file_dialogs.h"
#include "app/platform/notifications.h"
#include "app/platform/opener.h"

namespace quarn::test {

/// A camera that sees whatever the test holds in front of it.
class FakeCamera : public Camera {
public:
    bool isAvailable() const override { return available; }
    std::unique_ptr<CameraFeed> open() override;

    bool available = true;
    Observable<QImage> scene;
    int runningFeeds = 0;
};

/// Dialogs that are answered at once with `choice`.
class FakeFileDialogs : public FileDialogs {
public:
    Task<std::optional<QString>> chooseFileToOpen(QString title, QStringList patterns) override;
    Task<std::optional<QString>> chooseFileToSave(QString fileName) override;

    std::optional<QString> choice;
    QStringList suggestedNames;
};

class FakeOpener : public Opener {
public:
    /// The addresses; those of files begin with "file:".
    QStringList opened;
    bool succeeds = true;

protected:
    bool open(const QUrl& url) override;
};

/// Silent until the test calls `onMessage`.
class FakePushMessaging : public PushMessaging {
public:
    Task<std::optional<QString>> token() override { return readyTask(deviceToken); }
    bool needsPermission() const override { return !permitted; }
    Task<> requestPermission() override {
        permitted = true;
        return readyTask();
    }

    std::optional<QString> deviceToken;
    bool permitted = true;
};

class FakeNotifications : public LocalNotifications {
public:
    void show(const QString&, const QString& title, const QString& text) override {
        shown.append(title + ": " + text);
    }
    void dismiss(const QString& tag) override { dismissed.append(tag); }

    /// Each as "title: text".
    QStringList shown;
    QStringList dismissed;
};

/// A silent player whose clips last `clipLength`, by the current clock.
class FakeAudioPlayer : public AudioPlayer {
public:
    struct Clip {
        QUrl source;
        double rate;
    };

    std::unique_ptr<AudioPlayback> play(const QUrl& source, double rate) override;

    Milliseconds clipLength = 10s;
    std::vector<Clip> played;
    /// How many playbacks exist.
    int playing = 0;
};

} // namespace quarn::test
