/*
 * Lays out small trees in a room of known size and compares the resulting rectangles with numbers
 * worked out by hand. Blocks of fixed size stand in for content, and a rectangle is looked up by
 * the block's name or by the text itself. Most tests show one element after another on a single
 * Stage, so they also notice a size carried over from the element before. The last ones compare
 * pixels, where rectangles can't tell whether a line was broken or a corner cut.
 */
#include "tests/ui/kit/parts.h"
#include "ui/layout/toolbar.h"

namespace quarn::test {
namespace {

// Serves as content and as the name by which its rectangle is found. In a width of 200 it takes
// three lines of 20 px.
const QString kLongText = "Wie verhalten Sie sich an einer Kreuzung mit ausgefallener Ampel?";

// Sets upper limits only, so the child may be smaller than the room. Aligning it to the top left
// makes room and window coordinates the same, and the expected rectangles can be read from 0, 0.
Element inRoom(double width, double height, Element child) {
    return Align{Alignment::topLeft,
                 Constrained{.maxWidth = width, .maxHeight = height, .child = std::move(child)}};
}

TEST(Layout, PutsAChildWhereItBelongs) {
    const Element a = block("a", 50, 20);
    const Element b = block("b", 100, 40);
    // The block named "x" is the one measured in each case; the others are there to push or
    // squeeze it.
    const Element x = block("x", 30, 10);
    // Some sums, in 400 by 300. Shares: 400 - 100 leaves 300, split 1 to 2, so "x" starts at 100 +
    // 100 and is 200 wide. Space between: 220 are free, 110 in each gap, so "x" starts at 50 +
    // 110. Full line: three blocks and their gaps take 360, another gap and "x" would make 420, so
    // it wraps to 40 + 4. Grid: three columns would need 470, so there are two of 195.
    const struct {
        const char* what;
        Element layout;
        QRectF expected;
    } cases[]{
        {"a row centres", Row{{.spacing = 8}, b, when(false, a), x}, {108, 15, 30, 10}},
        {"a column stretches", Column{a, Gap{5}, x}, {0, 25, 400, 10}},
        {"shares", Row{Expanded{a}, b, Expanded{x, 2}}, {200, 15, 200, 10}},
        {"a spacer", Row{a, Spacer{}, x}, {370, 5, 30, 10}},
        {"flexible may be smaller", Row{Flexible{a}, x}, {50, 5, 30, 10}},
        {"space between", Row{{.main = Main::spaceBetween}, a, x, b}, {160, 15, 30, 10}},
        {"the widest gives way", Row{block("wide", 900, 10), x}, {370, 0, 30, 10}},
        {"equal heights", Column{Row{{.cross = Cross::stretch}, b, x}}, {100, 0, 30, 40}},
        {"intrinsic width", IntrinsicWidth{Column{b, x}}, {0, 40, 100, 10}},
        {"a full line", Wrap{{.spacing = 30, .runSpacing = 4}, b, b, b, x}, {0, 44, 30, 10}},
        {"grid", Grid{{.minCellWidth = 150, .spacing = 10}, a, a, b, x}, {205, 20, 195, 40}},
        {"stack", Stack{b, Positioned{.right = -5, .bottom = 0, .child = x}}, {75, 30, 30, 10}},
        {"page width", MaxWidth{x, 200}, {100, 0, 200, 10}},
        {"ratio by width", AspectRatio{2, x}, {0, 0, 400, 200}},
        {"ratio by height", AspectRatio{0.5, x}, {0, 0, 150, 300}},
        {"scaled down", Fitted{.child = block("x", 800, 100)}, {0, 0, 400, 50}},
        {"box", Box{.width = 100, .padding = {10, 4}, .child = x}, {10, 4, 80, 10}},
        {"no bound to fill", ScrollView{.child = Column{a, Expanded{x}}}, {0, 20, 400, 10}},
        // In 300: "a" takes 20, "b" 40, and the flexible block 200 of the 240 they leave.
        {"gives way", Column{a, GivesWay{block("x", 30, 500)}, b}, {0, 20, 400, 240}},
        {"after the flexible",
         Column{a, GivesWay{block("x", 30, 500), 30}, Flexible{block("f", 30, 200)}, b},
         {0, 20, 400, 40}},
        {"too little to show",
         Column{a, GivesWay{block("x", 30, 500), 48}, Expanded{b}},
         {0, 20, 400, 0}},
        {"in a scroll view",
         ScrollView{.child = Column{a, GivesWay{block("x", 30, 500), 48}}},
         {0, 20, 400, 500}},
    };
    Stage stage;
    // One Stage shows all layouts in turn, so nothing of an earlier one may remain in the next.
    for (const auto& [what, layout, expected] : cases)
        EXPECT_EQ(stage.show(inRoom(400, 300, layout)).rectOf("x"), expected) << what;
}

TEST(Toolbar, ATitleWrapsAndTakesALineOfItsOwnWhereTheEndsLeaveItTooLittle) {
    const QString title = "Unterschrift von Lena Moser";
    // Between the ends the title has 260, 160, 110 and 40 px. At 160 it wraps into two lines of at
    // most 136; 110 can't hold such a line, so the title moves below. The heights there are 56 + 8
    // + 20 = 84 and 56 + 8 + 40 = 104.
    const struct {
        const char* what;
        double width;
        double trailing;
        QRectF titleRect;
        double height;
    } cases[]{
        // 20 px a line, 180 for all of it. The bar is at least 56 high, and what stands beside
        // the title is centred in it; a title below the ends adds its lines and the gap.
        {"beside the ends", 400, 100, {40, 18, 180, 20}, 56},
        {"wrapped beside them", 300, 100, {40, 8, 136, 40}, 56},
        {"below them", 300, 150, {0, 56, 180, 20}, 84},
        {"below and wrapped", 160, 80, {0, 56, 136, 40}, 104},
    };
    Stage stage;
    for (const auto& tried : cases) {
        SCOPED_TRACE(tried.what);
        // The Semantics around the bar gives it a name, by which its height can be looked up.
        stage.show(inRoom(
            tried.width, 300,
            Semantics{{.role = Role::group, .name = "Leiste"},
                      Constrained{.minHeight = 56,
                                  .child = Toolbar{.leading = block("Zurück", 40, 40),
                                                   .title = Text{title},
                                                   .trailing = block("Mehr", tried.trailing, 40),
                                                   .titleGap = 8}}}));
        EXPECT_EQ(stage.rectOf(title), tried.titleRect);
        EXPECT_EQ(stage.rectOf("Leiste").height(), tried.height);
        // The ends are 40 high in a line of 56, so they start at 8, and they must stay there when
        // the title moves below them.
        EXPECT_EQ(stage.rectOf("Mehr").top(), 8);
    }
}

TEST(Layout, ABuilderFollowsTheWidthAndKeepsState) {
    Stage stage(LayoutBuilder{[](const Constraints& room) {
        return Column{when(room.maxWidth > 600, Text{"wide"}), Counter{"n"}};
    }});
    // The window starts out wider than 600, so "wide" is shown. After the resize it is gone, yet
    // the counter still says 1: its state survives although the child before it has vanished.
    EXPECT_THAT(stage.tap("n0").texts(), testing::ElementsAre("wide", "n1"));
    EXPECT_THAT(stage.resize(500, 400).texts(), testing::ElementsAre("n1"));
}

TEST(Text, WrapsElidesOrShrinks) {
    Stage stage;
    const auto sizeOf = [&](const Element& element, double height = 300) {
        return stage.show(inRoom(200, height, element)).rectOf(kLongText).size();
    };
    EXPECT_EQ(sizeOf(Text{kLongText}).height(), 60);
    // The icon takes some of the width, but the text still needs three lines.
    EXPECT_EQ(sizeOf(Row{Icon{Icons::info}, Text{kLongText}}).height(), 60);
    EXPECT_EQ(sizeOf(Text{.text = kLongText, .maxLines = 1}).height(), 20);
    // A height of 45 holds two whole lines of 20; the third is left out rather than cut through.
    EXPECT_EQ(sizeOf(Text{kLongText}, 45).height(), 40);
    // Two lines at full size would be 40 high, so anything less shows that the text was made
    // smaller.
    EXPECT_LT(sizeOf(Text{.text = kLongText, .maxLines = 2, .shrinkToFit = true}).height(), 40);
    // Repeats the first measurement, so that the smaller size just used must not stick to the text
    // shown next.
    EXPECT_EQ(sizeOf(Text{kLongText}).height(), 60);
}

TEST(Text, TakesASmallerSizeRatherThanBreakAWord) {
    // A month in a button narrower than the month, and a word that no quarter smaller fits.
    Stage stage;
    const auto sizeIn = [&](double width, const QString& text) {
        return stage.show(inRoom(width, 300, Text{text, TextStyle::titleMedium}))
            .rectOf(text)
            .size();
    };
    const struct {
        QString text;
        double share;
        bool whole;
    } cases[]{{"Dezember", 0.9, true}, {"Dezember", 0.8, true}, {"Fahrschulausweis", 0.5, false}};
    for (const auto& tried : cases) {
        SCOPED_TRACE((tried.text + ' ' + QString::number(tried.share)).toStdString());
        // A room of 900 gives the word its natural size on one line, from which the narrow room is
        // then derived.
        const QSizeF natural = sizeIn(900, tried.text);
        const QSizeF narrow = sizeIn(std::floor(natural.width() * tried.share), tried.text);
        if (tried.whole) {
            // On one line, and so smaller than it was.
            EXPECT_LT(narrow.height(), natural.height() + 0.5);
            EXPECT_LE(narrow.width(), std::floor(natural.width() * tried.share));
        } else {
            // Broken, as nothing else helps, and at its own size: whole lines of it.
            EXPECT_GT(narrow.height(), natural.height());
            // Broken lines at full size add up to a multiple of the natural height, such as twice
            // for two lines. A remainder would mean that the text had been made smaller as well.
            EXPECT_EQ(std::fmod(narrow.height(), natural.height()), 0);
        }
    }
}

TEST(Text, KeepsItsLinesInABoxOfItsOwnSize) {
    Stage stage(inRoom(900, 300, Text{kLongText}));
    const QSizeF natural = stage.rectOf(kLongText).size();
    const QImage free = stage.screenshot();
    // The room is exactly as large as the text measured itself, so a rounding loss in the width
    // would break a line. The key sets this text apart from the one shown before.
    stage.show(inRoom(natural.width(), natural.height(), keyed(1, Text{kLongText})));
    EXPECT_EQ(stage.screenshot(), free);
}

TEST(Box, ItsShadowReachesBeyondItsParentAndItsCornersCutTheChild) {
    const Box card{.color = Colors::white,
                   .radii = 40,
                   .elevation = 6,
                   .clip = true,
                   .child = Box{.color = Colors::red}};
    // The card covers 300 to 500 across and 200 to 400 down, which the points below rely on.
    Stage stage(Center{SizedBox{200, 200, card}});
    const QImage picture = stage.screenshot();
    EXPECT_EQ(picture.pixelColor(400, 300), Colors::red);
    // This point is inside the square but outside its rounded corner. Red here would mean that the
    // child was not cut.
    EXPECT_GT(picture.pixelColor(302, 202).green(), 200);
    // Three pixels below the card, outside its parent, the shadow has to darken the ground
    // compared with a far corner.
    EXPECT_LT(picture.pixelColor(400, 403).lightness(), picture.pixelColor(5, 5).lightness() - 10);
}

} // namespace
} // namespace quarn::test
