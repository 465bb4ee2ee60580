/*
 * Feeds small images made on the spot to the functions for cropping, blur hashes, blurring and
 * decoding, and compares sizes and single pixels with values worked out by hand. Bad input has to
 * come back as an empty result or a null image, not as an exception.
 */
#include "tests/support/picture_server.h"
#include "tests/support/waiting.h"
#include "ui/pictures/blur.h"
#include "ui/pictures/blur_hash.h"
#include "ui/pictures/image_transform.h"

#include <gtest/gtest.h>

namespace quarn::test {
namespace {

// Sends the image through PNG bytes both ways, as the cropping takes and returns encoded data. A
// null image stands for no result.
QImage cropped(const QColor& ground, const QList<QPoint>& dots) {
    QImage image(100, 50, QImage::Format_ARGB32);
    image.fill(ground);
    for (const QPoint dot : dots)
        image.setPixelColor(dot, Qt::black);
    const auto png = await(cropTransparentSpace(encodeImage(image, "png")));
    return png ? QImage::fromData(*png, "png") : QImage();
}

TEST(Cropping, KeepsWhatDiffersFromTheTopLeftPixel) {
    EXPECT_EQ(cropped(Qt::transparent, {{10, 20}}).size(), QSize(1, 1));
    // The dot is itself the top left pixel, so all the white around it differs and nothing is cut.
    EXPECT_EQ(cropped(Qt::white, {{0, 0}}).size(), QSize(100, 50));

    const QImage two = cropped(Qt::white, {{3, 4}, {7, 9}});
    // From 3 to 7 are five columns and from 4 to 9 six rows, both ends included; the dots end up
    // in opposite corners.
    ASSERT_EQ(two.size(), QSize(5, 6));
    EXPECT_EQ(two.pixelColor(0, 0), Qt::black);
    EXPECT_EQ(two.pixelColor(4, 5), Qt::black);
}

TEST(Cropping, YieldsNothingWhereNothingIsDrawn) {
    EXPECT_TRUE(cropped(Qt::white, {}).isNull());
    EXPECT_FALSE(await(cropTransparentSpace("no picture")));
}

TEST(BlurHash, DecodesTheAverageColourAndItsWaves) {
    EXPECT_EQ(decodeBlurHash(u"005?}k").pixelColor(7, 9), QColor(0x33, 0x66, 0x99));

    // Mid grey, and one wave across at full strength in red alone.
    const QImage wave = decodeBlurHash(u"1~Eyb[|c");
    ASSERT_EQ(wave.size(), QSize(32, 32));
    EXPECT_EQ(wave.pixelColor(0, 5), QColor(220, 128, 128));
    EXPECT_EQ(wave.pixelColor(16, 31), QColor(128, 128, 128));
    EXPECT_EQ(wave.pixelColor(31, 5), QColor(0, 128, 128));
}

TEST(BlurHash, RefusesWhatIsNone) {
    for (const QString text : {"", "0", "L00000", "0000000", "00 000", "00ä000"})
        EXPECT_TRUE(decodeBlurHash(text).isNull()) << qPrintable(text);
}

TEST(Blur, SpreadsADotEvenlyInBothDirections) {
    QImage image(21, 11, QImage::Format_RGB32);
    image.fill(Qt::black);
    // The dot is off centre in an image that is not square, so mixed-up axes would show. The
    // values fit a Gaussian of deviation 1: 255 / 2π is about 41 in the middle, and times e^-0.5
    // about 25 one pixel away.
    image.setPixelColor(8, 5, Qt::white);
    const QImage soft = blurred(image, 1);
    EXPECT_NEAR(qRed(soft.pixel(8, 5)), 41, 1);
    EXPECT_NEAR(qRed(soft.pixel(9, 5)), 25, 1);
    EXPECT_NEAR(qRed(soft.pixel(8, 4)), 25, 1);
}

TEST(Decoding, GivesTheSizeAskedFor) {
    const QByteArray drawing =
        R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 20 10"><rect width="10" height="10" fill="blue"/></svg>)";
    EXPECT_EQ(inspectImage(drawing)->size, QSize(20, 10));
    const QImage large = decodeImage(drawing, {400, 200});
    // The drawing is enlarged twentyfold, so its blue half covers columns 0 to 199 and column 200
    // is the first clear one.
    EXPECT_EQ(large.pixelColor(199, 199), Qt::blue);
    EXPECT_EQ(large.pixelColor(200, 199).alpha(), 0);
    EXPECT_EQ(decodeImage(plainPng({800, 400}, Qt::red), {80, 40}).size(), QSize(80, 40));
}

TEST(Decoding, RefusesWhatIsBrokenHugeOrReachesForFiles) {
    // The third is a mere header that claims 900 million pixels: it has to be refused before
    // memory is set aside for them. The last is well formed but refers to a picture on a network
    // share.
    const QByteArray refused[] = {
        "",
        plainPng({64, 64}, Qt::red).left(60),
        "P5 30000 30000 255 ",
        R"(<svg width="1e12" height="1e12"/>)",
        R"(<svg viewBox="0 0 9 9" xmlns:xlink="http://www.w3.org/1999/xlink"><image width="9" height="9" xlink:href="//elsewhere/share/x.png"/></svg>)",
    };
    for (const QByteArray& bytes : refused)
        EXPECT_FALSE(await(decodeImageFromData(bytes))) << bytes.constData();
}

} // namespace
} // namespace quarn::test
