#include "tests/support/journey/journey.h"

#include "ui/pictures/picture_loader.h"

#include <QDir>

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

} // namespace quarn::test
