#include "app/platform/qr_reader.h"
#include "core/paths.h"
#include "tests/support/waiting.h"

#include <QFile>
#include <QLibrary>

#include <gmock/gmock.h>

namespace quarn {
namespace {

/// Qt Multimedia, Qt Positioning and zbar, which only the module of devices needs.
const QStringList kDeviceLibraries{"/libQt6Multimedia.so", "/libQt6Positioning.so", "/libzbar.so"};

QStringList loadedDeviceLibraries() {
    QFile maps("/proc/self/maps");
    if (!maps.open(QIODevice::ReadOnly))
        throw std::runtime_error("The process cannot read its own map");
    const QString loaded = QString::fromUtf8(maps.readAll());
    QStringList found;
    for (const QString& library : kDeviceLibraries)
        if (loaded.contains(library))
            found.append(library);
    return found;
}

// The start waits for each library that `app` loads, and these cost a fifth of it.
TEST(DeviceModule, IsLoadedOnlyWhenADeviceIsFirstUsed) {
    QLibrary app(moduleDirectory() + "/app");
    ASSERT_TRUE(app.load()) << app.errorString().toStdString();
    EXPECT_THAT(loadedDeviceLibraries(), testing::IsEmpty());

    QImage blank(64, 64, QImage::Format_RGB32);
    blank.fill(Qt::white);
    EXPECT_FALSE(test::await(readQrCode(blank)));
    EXPECT_EQ(loadedDeviceLibraries(), kDeviceLibraries);
}

} // namespace
} // namespace quarn
