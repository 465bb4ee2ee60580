/*
 * Compares the icon that windowIcon() makes from an SVG file, pixel by pixel, with the one that
 * QIcon makes from it, and checks that a file without a picture gives an empty pixmap.
 */
#include "app/platform/linux/window_icon.h"
#include "core/files.h"

#include <QImage>
#include <QPixmap>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace quarn {
namespace {

/// Wider than high, with soft edges and a half-transparent fill, so that any other scaling,
/// placement or blending shows in the pixels.
constexpr char kPicture[] = R"(<svg xmlns="http://www.w3.org/2000/svg" width="120" height="80">
  <rect x="6" y="4" width="108" height="72" rx="20" fill="#A04100" fill-opacity="0.6"/>
  <path d="M90 16 70 60 20 70 44 28Z" fill="#FFFFFF" stroke="#1B5E20" stroke-width="5"/>
</svg>)";

// QImage compares images of different formats as unequal, so both icons are brought to one format
// first.
QImage asWindowSystemTakesIt(const QIcon& icon, QSize size, qreal ratio) {
    const QPixmap pixmap = icon.pixmap(size, ratio);
    QImage image = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
    image.setDevicePixelRatio(pixmap.devicePixelRatio());
    return image;
}

TEST(WindowIcon, DrawsEverySizeAsQtsOwnSvgIconDoes) {
    const QTemporaryDir folder;
    const QString path = folder.filePath("icon.svg");
    ASSERT_TRUE(writeFileAtomically(path, kPicture));
    const QIcon ours = windowIcon(path);
    const QIcon qts(path);

    EXPECT_EQ(ours.availableSizes(), qts.availableSizes());
    for (const qreal ratio : {1.0, 1.5, 2.0}) {
        // The picture is 120 by 80, so the squares and the upright 40 by 90 leave room that must
        // be placed alike. At a ratio of 1.5 a side of 1 asks for one and a half pixels, where the
        // rounding must agree too.
        for (const QSize size : {QSize(16, 16), QSize(32, 32), QSize(64, 64), QSize(128, 128),
                                 QSize(40, 90), QSize(1, 1)}) {
            SCOPED_TRACE(testing::Message()
                         << size.width() << 'x' << size.height() << " at " << ratio);
            const QImage expected = asWindowSystemTakesIt(qts, size, ratio);
            // Two null images are equal, so without this check the comparison would pass when
            // neither icon draws anything.
            ASSERT_FALSE(expected.isNull());
            EXPECT_EQ(asWindowSystemTakesIt(ours, size, ratio), expected);
        }
    }
}

TEST(WindowIcon, GivesNoPictureForAFileThatIsNoSvg) {
    const QTemporaryDir folder;
    const QString path = folder.filePath("icon.svg");
    ASSERT_TRUE(writeFileAtomically(path, "<html>"));

    EXPECT_TRUE(windowIcon(path).pixmap(32).isNull());
    EXPECT_TRUE(windowIcon(folder.filePath("missing.svg")).pixmap(32).isNull());
    EXPECT_TRUE(QIcon(path).pixmap(32).isNull());
}

} // namespace
} // namespace quarn
