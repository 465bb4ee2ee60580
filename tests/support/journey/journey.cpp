#include "tests/support/journey/journey.h"

#include "app/widgets/pictures/qr_code.h"
#include "ui/pictures/picture_loader.h"

#include <QDir>
#include <QPainter>

namespace quarn::test {

void Journey::shot(const QString& name) {
    // Painting asks for the pictures, and one that has arrived may move others into view.
    const auto isComplete = [this] {
        app.settle().screenshot();
        return !PictureLoader::instance().isBusy();
    };
    app.waitUntil(isComplete, "the pictures");
    if (const QString folder = qEnvironmentVariable("QUARN_SHOTS"); !folder.isEmpty()) {
        QDir().mkpath(folder);
        app.settle().saveScreenshot(folder + '/' + name + ".png");
    }
}

void Journey::showToCamera(const QString& text, const QString& answer) {
    QImage scene(400, 400, QImage::Format_RGB32);
    scene.fill(Qt::white);
    QPainter(&scene).drawImage(QRect(50, 50, 300, 300), encodeQrCode(text));
    platform.camera.scene.set(scene);
    // A scanner looks once a tick, and skips a tick while it still reads the last frame, which
    // takes longer on a busy machine; so the clock goes on a tick at a time.
    constexpr Milliseconds kTick = 600ms;
    constexpr int kMostTicks = 50;
    int ticks = 0;
    app.waitUntil(
        [&] {
            if (app.sees(answer))
                return true;
            if (ticks++ < kMostTicks)
                app.advance(kTick);
            return false;
        },
        '"' + answer + "\" after showing " + text);
}

} // namespace quarn::test
