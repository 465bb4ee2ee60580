#pragma once

#include "app/platform/camera.h"
#include "app/platform/file_dialogs.h"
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

} // namespace quarn::test
