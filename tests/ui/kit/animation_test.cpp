/*
 * Drives animated elements by advancing the stage's clock by set amounts, then checks their
 * geometry, pixels, callbacks or pending timers, both midway and once settled.
 */
#include "tests/ui/kit/parts.h"

namespace quarn::test {
namespace {

// The covered loop must leave no timer pending, not merely draw nothing. The count restarts before
// Escape uncovers the page, so builds from earlier cannot satisfy the last check.
TEST(Animation, ALoopRestsWhileItsPageIsCovered) {
    int frames = 0;
    Stage stage(Looping{.builder = [&](double) { return ++frames, Element(); }});
    stage.advance(160ms);
    EXPECT_GE(frames, 10);

    stage.navigator.push(Text{"above"});
    stage.settle();
    EXPECT_EQ(stage.clock.untilNextTimer(), std::nullopt);
    frames = 0;
    stage.press(Qt::Key_Escape);
    EXPECT_GT(frames, 0);
}

TEST(FadeMoveIn, RisesIntoPlaceAfterItsDelay) {
    int done = 0;
    Stage stage(FadeMoveIn{.delay = 100ms, .onDone = [&] { ++done; }, .child = block("x")});
    EXPECT_EQ(stage.rectOf("x").top(), 30);
    EXPECT_EQ(stage.advance(100ms).rectOf("x").top(), 0);
    stage.advance(2s);
    EXPECT_EQ(done, 1);

    // This second one is removed before its 100 ms delay has passed, so its callback must not run
    // and the count stays at 1.
    stage.show(keyed(1, FadeMoveIn{.delay = 100ms, .onDone = [&] { ++done; }}));
    stage.show({}).advance(2s);
    EXPECT_EQ(done, 1);
}

TEST(Animation, SizesGlide) {
    const std::function<Element(bool)> growing[]{
        [](bool open) { return AnimatedSize{.child = block("x", {}, open ? 100 : 0)}; },
        [](bool open) { return Collapsible{.expanded = open, .child = block("x", {}, 100)}; },
    };
    for (const auto& make : growing) {
        // Placed right after the growing element, so its top equals that element's current height:
        // between 5 and 95 midway, 100 at the end.
        Anchor below;
        const auto page = [&](bool open) { return Column{make(open), Anchored{&below}}; };
        Stage stage(page(false));
        stage.show(page(true)).advance(64ms);
        EXPECT_THAT(below->rectInWindow().top(), testing::AllOf(testing::Gt(5), testing::Lt(95)));
        stage.settle();
        EXPECT_EQ(below->rectInWindow().top(), 100);
    }
}

TEST(Switcher, FadesTheOldChildOutBeforeTheNewOneIn) {
    const auto page = [](int key, QColor color) {
        return SimplePageTransitionSwitcher{keyed(key, Box{.color = color})};
    };
    Stage stage(page(1, Colors::red));
    EXPECT_EQ(stage.show(page(2, Colors::blue)).screenshot().pixelColor(400, 300), Colors::red);
    // A lightness above 230 means that neither colour covers the middle.
    EXPECT_GT(stage.advance(96ms).screenshot().pixelColor(400, 300).lightness(), 230);
    EXPECT_EQ(stage.settle().screenshot().pixelColor(400, 300), Colors::blue);
}

} // namespace
} // namespace quarn::test
