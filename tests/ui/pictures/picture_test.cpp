/*
 * Shows pictures on a Stage, mostly fetched from a PictureServer, and judges them by single pixels
 * of a screenshot, by the anchor's rectangle and by the pixels the shared PictureLoader holds.
 * Downloads and decoding run on after an element is shown, so a test waits for the loader before
 * it checks the final picture, and checks without waiting where the state in between matters.
 * Timers and expiry follow the stage's clock, which the tests advance by hand.
 */
#include "tests/support/driver/stage.h"
#include "tests/support/picture_server.h"
#include "ui/kit.h"
#include "ui/pictures/image_cache.h"
#include "ui/pictures/photo_view.h"
#include "ui/pictures/picture_loader.h"
#include "ui/pictures/simple_network_image.h"
#include "ui/pictures/square_cropper.h"

#include <QAccessible>

#include <gtest/gtest.h>

namespace quarn::test {
namespace {

const QString kGreyHash = "00Eyb[";
const QColor kGrey(128, 128, 128);

struct Pictures : testing::Test {
    Pictures() {
        server.files["/red"] = plainPng({400, 200}, Qt::red);
        server.files["/blue"] = plainPng({400, 200}, Qt::blue);
    }
    // The white ground makes a spot where nothing is painted read as white, and the top left
    // alignment puts the picture's corner at (0, 0), from which the tests count their pixels.
    void show(const Element& picture) {
        stage.show(Box{.color = Qt::white,
                       .alignment = Alignment::topLeft,
                       .child = Anchored{&place, picture}});
    }
    // A failed picture ends the wait too: the loader is merely no longer busy, so whether it
    // worked has to be checked afterwards.
    void waitForPictures() {
        stage.waitUntil([] { return !PictureLoader::instance().isBusy(); });
    }
    QColor colorAt(int x, int y) { return stage.screenshot().pixelColor(x, y); }

    PictureServer server;
    Anchor place;
    Stage stage;
};

TEST_F(Pictures, ABlurHashHoldsThePlaceUntilThePictureIsDecodedAtThatSize) {
    show(SimpleNetworkImage{
        .url = server.url("/red"), .blurHash = kGreyHash, .width = 100, .aspectRatio = 2});
    EXPECT_EQ(place->rectInWindow().size(), QSizeF(100, 50));
    EXPECT_EQ(colorAt(50, 25), kGrey);

    waitForPictures();
    EXPECT_EQ(place->rectInWindow().size(), QSizeF(100, 50));
    EXPECT_EQ(colorAt(50, 25), Qt::red);
    // The file is 400 by 200, yet only the 100 by 50 pixels on show are kept.
    EXPECT_EQ(
        PictureLoader::instance().peek(PictureSource::network(server.url("/red")))->pixels.size(),
        QSize(100, 50));
}

TEST_F(Pictures, AFailureShowsTheErrorIconOnlyOverABlurHash) {
    show(Column{{.cross = Cross::start},
                SimpleNetworkImage{
                    .url = server.url("/gone"), .blurHash = kGreyHash, .width = 100, .height = 100},
                SimpleNetworkImage{.width = 100, .height = 100}});
    waitForPictures();
    // The corner still shows the hash's grey while the middle is brighter than it, so the icon
    // lies over the hash. The last check looks at the same spot of the second picture, 100 further
    // down, which has no hash and stays white.
    EXPECT_EQ(colorAt(5, 5), kGrey);
    EXPECT_GT(colorAt(50, 47).red(), 200);
    EXPECT_EQ(colorAt(50, 147), Qt::white);
}

TEST_F(Pictures, ThoseThatFailedToDownloadTryAgainWhenTheConnectionIsBack) {
    server.files["/broken"] = "no picture";
    // The pictures stand side by side, each 100 wide: x = 50 lies in the late one and x = 250 in
    // the one made from memory. The latter's bytes can't be decoded, so no connection helps it and
    // its black error box has to stay.
    show(Row{{.cross = Cross::start},
             SimpleNetworkImage{
                 .url = server.url("/late"), .blurHash = kGreyHash, .width = 100, .height = 100},
             SimpleNetworkImage{.url = server.url("/red"), .width = 100, .height = 100},
             Picture{.source = PictureSource::memory("no picture"),
                     .width = 100,
                     .height = 100,
                     .error = Box{.color = Qt::black}}});
    waitForPictures();
    EXPECT_GT(colorAt(50, 50).red(), 200);
    EXPECT_EQ(colorAt(250, 50), Qt::black);

    server.files["/late"] = plainPng({400, 200}, Qt::green);
    // Time alone starts no new attempt; only the restored connection does.
    stage.advance(10s);
    EXPECT_EQ(server.requests.count("/late"), 1);
    ImageCacheManager::instance().connectionRestored();
    stage.waitUntil([&] { return colorAt(50, 50) == Qt::green; }, "the picture after all");
    EXPECT_EQ(colorAt(250, 50), Qt::black);
    EXPECT_EQ(server.requests.count("/late"), 2);
    EXPECT_EQ(server.requests.count("/red"), 1);

    // Once there, it is not fetched again.
    ImageCacheManager::instance().connectionRestored();
    waitForPictures();
    EXPECT_EQ(server.requests.count("/late"), 2);
}

TEST_F(Pictures, TheCroppersSquareIsNamedForScreenReadersAndMovedByArrowKeys) {
    QImage image(400, 200, QImage::Format_RGB32);
    image.fill(Qt::red);
    // The first square is as large as the image allows and centred: 200 by 200 from x = 100. An
    // arrow key moves it by 10, hence 90 after the left key and 100 again after the right one.
    Observable<QRectF> square(SquareCropper::initialSquare(image.size()));
    stage.show(Watch{square, [&] {
                         return SquareCropper{.image = image,
                                              .square = square.value(),
                                              .onChanged = [&](QRectF now) { square.set(now); }};
                     }});
    // Asked anew on each call, as the focus moves between the checks; it yields null when nothing
    // has the focus.
    const auto focused = [&] {
        return QAccessible::queryAccessibleInterface(&stage.root())->focusChild();
    };
    stage.waitFor("Bildausschnitt").settle();
    ASSERT_TRUE(focused());
    EXPECT_EQ(focused()->text(QAccessible::Name), "Bildausschnitt");
    EXPECT_EQ(focused()->role(), QAccessible::Graphic);
    EXPECT_TRUE(focused()->state().focused);

    stage.press(Qt::Key_Left);
    EXPECT_EQ(square.value(), QRectF(90, 0, 200, 200));
    stage.press(Qt::Key_Tab);
    EXPECT_EQ(focused()->text(QAccessible::Name), "Vergrößern");
    stage.press(Qt::Key_Tab).press(Qt::Key_Right);
    EXPECT_EQ(focused()->text(QAccessible::Name), "Bildausschnitt");
    EXPECT_EQ(square.value(), QRectF(100, 0, 200, 200));
}

TEST_F(Pictures, AnotherAddressNeverShowsThePictureBefore) {
    show(SimpleNetworkImage{.url = server.url("/red")});
    waitForPictures();
    show(SimpleNetworkImage{.url = server.url("/blue")});
    // No wait before this check: the red picture must be gone at once, even though the blue one is
    // not there yet.
    EXPECT_EQ(colorAt(5, 5), Qt::white);
    show(SimpleNetworkImage{.url = server.url("/red")});
    EXPECT_EQ(colorAt(5, 5), Qt::red);
    // Lets the blue picture's loading come to its end, which must not paint over the red one now
    // wanted.
    waitForPictures();
    EXPECT_EQ(colorAt(5, 5), Qt::red);
}

TEST_F(Pictures, AlternateInStepOnTheHalfSecondsAndRestWhenHidden) {
    const SimpleNetworkImage blinking{.url = server.url("/red"),
                                      .alternateUrl = server.url("/blue")};
    show(Column{{.cross = Cross::start}, blinking});
    // The second picture joins 700 ms after the first. If each counted from its own start, the two
    // would change at different moments.
    stage.advance(700ms);
    show(Column{{.cross = Cross::start}, blinking, blinking});
    waitForPictures();

    // Goes on to the next full second, from 1700 ms by 300 to 2000. Red then holds up to 499 ms,
    // blue begins at 500 and red returns at 1000.
    stage.advance(1000ms - stage.clock.elapsed() % 1000ms);
    for (const auto& [later, color] :
         {std::pair(499ms, Qt::red), {1ms, Qt::blue}, {500ms, Qt::red}}) {
        stage.advance(later);
        EXPECT_EQ(colorAt(5, 5), color);
        EXPECT_EQ(colorAt(5, 205), color);
    }

    stage.navigator.push(Box{});
    stage.settle().advance(1s);
    // No timer may be left once another page covers the pictures, or they would keep waking the
    // program unseen.
    EXPECT_FALSE(stage.clock.untilNextTimer());
}

TEST_F(Pictures, APhotoViewZoomsAboutThePointerAndStaysInView) {
    stage.show(PhotoView{.child = Center{Anchored{&place, Box{.width = 200, .height = 200}}}});
    const QRectF resting = place->rectInWindow();
    // The pointer is on the box's corner, so that corner has to stay put. Zooming about the middle
    // would move the left edge by 25 or more once the box is 250 wide.
    stage.wheel(resting.topLeft(), -3);
    EXPECT_GT(place->rectInWindow().width(), 250);
    EXPECT_NEAR(place->rectInWindow().left(), resting.left(), 0.5);

    stage.drag({400, 300}, {-5000, 0});
    EXPECT_GT(place->rectInWindow().right(), 0);
    stage.press(Qt::Key_0);
    EXPECT_EQ(place->rectInWindow(), resting);
}

TEST_F(Pictures, StaySharpWhileZoomedInWhateverIsRebuilt) {
    const PictureSource source = PictureSource::network(server.url("/red"));
    show(Transform{.scale = 3, .child = Picture{.source = source, .width = 100}});
    waitForPictures();
    // A screenshot between the two waits makes the picture paint under its scale, so that a
    // decoding this calls for is finished as well.
    stage.screenshot();
    waitForPictures();

    show(Transform{.scale = 3, .child = Picture{.source = source, .width = 100}});
    EXPECT_FALSE(PictureLoader::instance().isBusy());
    // Width 100 at scale 3 covers 300 pixels; the rebuild must not fall back to 100.
    EXPECT_EQ(PictureLoader::instance().peek(source)->pixels.width(), 300);
}

TEST_F(Pictures, ThoseThatNothingShowsForFiveMinutesAreLetGoAsNewOnesCome) {
    const auto url = [&](const QString& name) {
        server.files['/' + name] = plainPng({40, 20}, Qt::green);
        return server.url('/' + name);
    };
    // Looking a picture up counts as a use. The check of "asked" after three minutes is what keeps
    // it beyond the sixth, while "left", untouched since the start, goes.
    const auto decoded = [](const QString& address) {
        const auto known = PictureLoader::instance().peek(PictureSource::network(address));
        return known && !known->pixels.isNull();
    };
    const auto showWith = [&](const QString& shown, const QString& other) {
        show(Column{{},
                    SimpleNetworkImage{.url = shown, .width = 40},
                    SimpleNetworkImage{.url = other, .width = 40}});
        waitForPictures();
    };
    const QString left = url("left"), shown = url("shown"), asked = url("asked");
    showWith(left, asked);
    showWith(shown, asked);
    show(SimpleNetworkImage{.url = shown, .width = 40});

    stage.advance(3min);
    EXPECT_TRUE(decoded(asked));
    stage.advance(3min);
    showWith(shown, url("next"));
    EXPECT_FALSE(decoded(left));
    EXPECT_TRUE(decoded(asked));

    // Six minutes after its last lookup "asked" goes too. "shown" is as old but has been on screen
    // throughout, so it stays.
    stage.advance(6min);
    showWith(shown, url("later"));
    EXPECT_FALSE(decoded(asked));
    EXPECT_TRUE(decoded(shown));
}

} // namespace
} // namespace quarn::test
