/*
 * Shows pictures from a local server in the gallery and the full screen view, and takes a photo
 * through the picker with a fake camera and file dialog. Plain colours stand for the pictures, so
 * single pixels of a screenshot tell which one is shown and where it lies.
 */
#include "app/widgets/pictures/desktop_fullscreen_image_view.h"
#include "app/widgets/pictures/image_picker_dialog.h"
#include "app/widgets/pictures/photo_gallery.h"
#include "core/files.h"
#include "core/paths.h"
#include "tests/support/picture_server.h"
#include "tests/support/widget_stage/widget_stage.h"
#include "ui/basic/box.h"

#include <QPainter>

#include <gtest/gtest.h>

namespace quarn::test {
namespace {

struct Gallery : testing::Test {
    Gallery() {
        // "lime" is the colour name equal to Qt::green; the name "green" would give a darker one.
        for (const QString color : {"red", "lime", "blue"}) {
            server.files['/' + color] = plainPng({200, 100}, QColor(color));
            urls.append(server.url('/' + color));
        }
    }
    QColor colorAt(int x, int y) { return app.screenshot().pixelColor(x, y); }
    // The comma operator makes it wait for the pictures first and read the pixel only then.
    QColor shown() { return app.waitForPictures(), colorAt(500, 350); }

    PictureServer server;
    QStringList urls;
    WidgetStage app{Box{.color = Qt::white}};
};

TEST_F(Gallery, TurnsBySwipeKeyAndButtonInReversedOrder) {
    QList<int> visited;
    showPhotoGalleryDialog(
        app.context(),
        {.initialIndex = 2, .images = urls, .reverse = true, .onPageChanged = [&](int index) {
             visited.append(index);
         }});
    EXPECT_EQ(shown(), Qt::blue);
    app.drag({850, 350}, {-700, 0});
    EXPECT_EQ(shown(), Qt::green);
    // The swipe has led from 2 to 1. The first Right goes to 0; the second finds no further
    // picture and reports nothing, so the list holds a single 0.
    app.press(Qt::Key_Right).press(Qt::Key_Right);
    EXPECT_EQ(shown(), Qt::red);
    app.tap("Nächstes Bild");
    EXPECT_EQ(visited, (QList{1, 0, 1}));
}

TEST_F(Gallery, ClosesOnlyWhenDraggedFarEnough) {
    showPhotoGalleryDialog(app.context(), {.images = urls});
    app.waitForPictures().drag({500, 350}, {0, 40});
    // A picture of 200 by 100 fills the width of 1000 with a height of 500, from 100 to 600 in a
    // window 700 high. Red at 105 shows that it has gone back; 40 lower, its top would be at 140.
    EXPECT_EQ(colorAt(500, 105), Qt::red);

    app.pointerDown({500, 150}).pointerMove({500, 650}).settle();
    // About 128 lies halfway between black and the white box behind the dialog: the backdrop fades
    // while the picture is dragged.
    EXPECT_NEAR(colorAt(500, 300).green(), 128, 2);
    // The left edge now lies between 31 and 36 instead of at 0, so the picture also shrinks under
    // the drag.
    EXPECT_NE(colorAt(31, 690), Qt::red);
    EXPECT_EQ(colorAt(36, 690), Qt::red);
    app.pointerMove({500, 90}).pointerUp().settle();
    EXPECT_FALSE(app.navigator.canPop());
}

TEST_F(Gallery, AFullScreenPictureFillsTheWidthAndClosesOnAClick) {
    app.push(DesktopFullscreenImageView{.url = urls[0]}).waitForPictures();
    EXPECT_EQ(app.rectOf("Bild schließen").size(), QSizeF(1000, 500));
    app.tap("Bild schließen");
    EXPECT_FALSE(app.navigator.canPop());
}

struct Picker : testing::Test {
    Picker() {
        photo.fill(Qt::red);
        // Red on the left and blue on the right, so that a colour tells which part was cut out.
        QPainter(&photo).fillRect(1000, 0, 1000, 1000, Qt::blue);
        showImagePickerDialog(app.context(),
                              [this](const QString& path) { picked = QImage(path, "jpeg"); });
    }
    void chooseFile(const QByteArray& bytes) {
        // The fake file dialog answers with this path, so it must be set before the keys below
        // open it.
        app.system.fileDialogs.choice = applicationSupportPath("photo.png");
        ASSERT_TRUE(writeFileAtomically(*app.system.fileDialogs.choice, bytes));
        app.settle().press(Qt::Key_Tab).press(Qt::Key_Tab).press(Qt::Key_Return);
    }

    QImage photo{2000, 1000, QImage::Format_RGB32};
    QImage picked;
    WidgetStage app;
};

TEST_F(Picker, HandsOverTheChosenSquareOfAReducedFile) {
    chooseFile(encodeImage(photo, "png"));
    app.waitFor("Bild zuschneiden").drag({500, 300}, {300, 0}).tap("Bestätigen");
    ASSERT_EQ(picked.size(), QSize(250, 250));
    // The drag has moved the square from the red into the blue half. JPEG loses some accuracy, so
    // the blue need not be exactly 255.
    EXPECT_GT(picked.pixelColor(10, 10).blue(), 240);
    EXPECT_FALSE(app.navigator.canPop());
}

TEST_F(Picker, SaysSoWhenTheFileIsNoPicture) {
    chooseFile("no picture");
    app.waitFor("kein lesbares Bild").tap("Weiter").waitFor("Foto aufnehmen");
}

TEST_F(Picker, ReleasesTheCameraAndStaysOpenWhenTheCropIsCancelled) {
    app.tap("Foto aufnehmen");
    EXPECT_EQ(app.system.camera.runningFeeds, 1);
    app.system.camera.scene.set(photo);
    // The dialog opens on "Abbrechen", as the shutter waits for the first picture.
    app.settle().press(Qt::Key_Tab).press(Qt::Key_Return).waitFor("Bild zuschneiden");
    // The camera must be free as soon as the crop opens, not only when the picker closes.
    EXPECT_EQ(app.system.camera.runningFeeds, 0);
    app.tap("Abbrechen");
    EXPECT_TRUE(picked.isNull());

    app.system.camera.available = false;
    app.tap("Foto aufnehmen").waitFor("Keine Kamera verfügbar");
}

} // namespace
} // namespace quarn::test
