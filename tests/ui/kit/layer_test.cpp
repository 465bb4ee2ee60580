#include "tests/ui/kit/parts.h"
#include "ui/tree/passing_buffer.h"

#include <QPainter>

namespace quarn::test {
namespace {

const QColor kGround(0x808080);

/// Whether two colours differ by at most the rounding of one blend.
bool near(const QColor& shown, const QColor& expected) {
    return std::abs(shown.red() - expected.red()) <= 2 &&
           std::abs(shown.green() - expected.green()) <= 2 &&
           std::abs(shown.blue() - expected.blue()) <= 2;
}

QColor halfway(const QColor& from, const QColor& to) {
    return QColor((from.red() + to.red()) / 2, (from.green() + to.green()) / 2,
                  (from.blue() + to.blue()) / 2);
}

/// Fills the whole window with layers within layers, leaving opaque green in every buffer.
Element greenLayers() {
    Element content = Box{.color = Colors::green};
    for (int depth = 0; depth < 4; ++depth)
        content = depth % 2 ? Element(Opacity{0.9, content})
                            : Element(Clip{.radii = 30, .child = content});
    return content;
}

/// A rounded card whose right half is empty, holding a faded rounded card: three layers deep.
Element nestedCards(double width) {
    const Element inner = Opacity{
        0.5, Clip{.radii = 10,
                  .child = Box{.width = kInfinite, .height = kInfinite, .color = Colors::blue}}};
    return Center{SizedBox{
        width, 120,
        Clip{.radii = 20,
             .child = Row{Expanded{Box{.color = Colors::red, .padding = 30, .child = inner}},
                          Expanded{SizedBox{}}}}}};
}

struct Scene {
    Observable<Element> shown;
    Stage stage{Box{.color = kGround, .child = Watch{shown, [this] { return shown.value(); }}},
                {300, 200}};

    QImage show(Element page) {
        shown.set(std::move(page));
        return stage.settle().screenshot();
    }

    /// The same picture again, with buffers made for it alone.
    QImage fresh() {
        PassingBuffer::releaseAll();
        return stage.screenshot();
    }
};

// What a buffer held before, and how large it was, must not show.
TEST(Layers, ReusedBuffersShowWhatFreshOnesWould) {
    Scene scene;
    for (const double width : {200.0, 160.0, 240.0}) {
        scene.show(greenLayers());
        const QImage shown = scene.show(nestedCards(width));
        const double left = (300 - width) / 2;
        const double half = width / 2;
        for (int y = 45; y < 155; ++y) {
            ASSERT_EQ(shown.pixelColor(int(left + 10), y), Colors::red) << width << ", " << y;
            ASSERT_EQ(shown.pixelColor(int(left + half * 1.5), y), kGround)
                << width << ", " << y << ": the empty half of the card";
        }
        const QColor faded = shown.pixelColor(int(left + half / 2), 100);
        EXPECT_TRUE(near(faded, halfway(Colors::red, Colors::blue)))
            << width << ": the faded card over the red one, " << faded.name().toStdString();
        EXPECT_EQ(shown.pixelColor(int(left + 1), 41), kGround) << width << ": beyond a corner";
        EXPECT_EQ(shown, scene.fresh()) << width;
    }
}

TEST(Layers, ATransitionFrameShowsWhatAFreshPictureWould) {
    const auto page = [](int key, double width) {
        return SimplePageTransitionSwitcher{keyed(key, nestedCards(width))};
    };
    Scene scene;
    scene.show(page(1, 240));
    scene.show(greenLayers());
    scene.show(page(1, 240));
    scene.shown.set(page(2, 160));
    // The new page is arriving, photographed at every frame.
    const QImage shown = scene.stage.advance(0ms).advance(200ms).screenshot();
    EXPECT_EQ(shown.pixelColor(10, 10), kGround);
    // The card, 160 wide, is faded in and grows towards its full size, about its middle.
    for (int y = 50; y < 150; ++y) {
        const QColor red = shown.pixelColor(82, y);
        ASSERT_TRUE(red.red() > kGround.red() && red.green() < kGround.green()) << y;
        ASSERT_EQ(shown.pixelColor(190, y), kGround) << y << ": the empty half of the card";
    }
    EXPECT_EQ(shown, scene.fresh());
}

/// What the window shows of `area` when only that is painted, as a strip is that comes into view.
QImage paintedAlone(Stage& stage, const QRect& area) {
    QImage picture(stage.window.size(), QImage::Format_RGB32);
    picture.fill(kGround);
    QPainter painter(&picture);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    painter.setClipRect(area);
    stage.window.topNode().paint(painter);
    return picture.copy(area);
}

/// Where two pictures of one size differ first, if they do.
std::string firstDifference(const QImage& shown, const QImage& expected) {
    for (int y = 0; y < expected.height(); ++y)
        for (int x = 0; x < expected.width(); ++x)
            if (shown.pixel(x, y) != expected.pixel(x, y))
                return QString("at %1,%2: %3 instead of %4")
                    .arg(x)
                    .arg(y)
                    .arg(shown.pixelColor(x, y).name(), expected.pixelColor(x, y).name())
                    .toStdString();
    return {};
}

/// Faded rounded cards with icons of three sizes, as a list of drives shows them.
Element iconCards() {
    const IconData icons[]{Icons::wbSunny, Icons::waterDrop, Icons::acUnit, Icons::directionsCar};
    Elements cards;
    for (const double size : {24.0, 18.0, 14.0}) {
        Elements row;
        for (const IconData icon : icons)
            row.push_back(Icon{icon, QColor(0xFF9800), size});
        cards.push_back(Opacity{0.8, Clip{.radii = 12,
                                          .child = Box{.color = QColor(0xF6E6D4),
                                                       .padding = 8,
                                                       .child = Row{{.spacing = 8}, row}}}});
    }
    return Column{{.spacing = 4}, cards};
}

// A view that moves pixels paints only the strip that comes into view, so a layer painted in
// part must show there what it shows when it is painted whole, up to the edge where the strip
// begins.
TEST(Layers, APartPaintedAloneShowsWhatPaintingItWholeWould) {
    Stage stage(Align{Alignment::topLeft, iconCards()}, {200, 140});
    stage.settle();
    const QRect window(QPoint(), stage.window.size());
    const QImage whole = paintedAlone(stage, window);
    for (int top = 0; top < window.height(); ++top) {
        const QRect below(0, top, window.width(), window.height() - top);
        ASSERT_EQ(firstDifference(paintedAlone(stage, below), whole.copy(below)), "")
            << "painted from row " << top;
    }
    for (int left = 0; left < window.width(); ++left) {
        const QRect beside(left, 0, window.width() - left, window.height());
        ASSERT_EQ(firstDifference(paintedAlone(stage, beside), whole.copy(beside)), "")
            << "painted from column " << left;
    }
}

} // namespace
} // namespace quarn::test
