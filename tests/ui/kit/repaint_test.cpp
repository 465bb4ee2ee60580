#include "tests/support/waiting.h"
#include "tests/ui/kit/parts.h"

#include <QBackingStore>

namespace quarn::test {
namespace {

/// How many pixels of the window differ visibly from a picture that is painted afresh.
int stalePixels(Stage& stage) {
    processEvents();
    const QImage shown = dynamic_cast<QImage*>(stage.window.backingStore()->paintDevice())->copy();
    const QImage fresh = stage.screenshot();
    int stale = 0;
    for (int y = 0; y < fresh.height(); ++y)
        for (int x = 0; x < fresh.width(); ++x)
            stale += std::abs(qGray(shown.pixel(x, y)) - qGray(fresh.pixel(x, y))) > 8;
    return stale;
}

Element card(const QString& text, double elevation = 3) {
    return Box{.color = Colors::white,
               .radii = 12,
               .elevation = elevation,
               .padding = 8,
               .child = Text{text}};
}

TEST(Repaint, AChangedElementLeavesNothingBehind) {
    const std::pair<const char*, std::function<Element(bool)>> changes[]{
        {"text", [](bool on) { return Text{on ? "ein langer Text" : "kurz"}; }},
        {"shadow", [](bool on) { return card("a", on ? 12 : 0); }},
        {"child", [](bool on) { return Row{when(on, card("a")), card("b")}; }},
        {"order",
         [](bool on) { return Row{keyed(on, card(on ? "a" : "b")), keyed(!on, card("c"))}; }},
        {"transform", [](bool on) { return Transform{.scale = on ? 3. : 1., .child = card("a")}; }},
        {"opacity", [](bool on) { return Opacity{on ? 1 : 0.2, card("a")}; }},
        {"hidden", [](bool on) { return Visibility{on, true, card("a")}; }},
        {"overhang",
         [](bool on) {
             return Stack{card("a"), Positioned{.left = on ? -60 : 60, .child = card("b")}};
         }},
        {"folding", [](bool on) { return Collapsible{.expanded = on, .child = card("a")}; }},
        {"switching", [](bool on) { return SimplePageTransitionSwitcher{keyed(on, card("a"))}; }},
        {"field", [](bool on) { return Column{when(on, card("a")), field("Name")}; }},
    };
    // `show` would repaint the whole page, and so hide what is looked for.
    Observable<Element> shown;
    Stage stage(Center{Watch{shown, [&] { return shown.value(); }}}, {300, 200});
    for (const auto& [what, make] : changes) {
        for (const bool on : {false, true, false}) {
            shown.set(make(on));
            stage.advance(0ms);
            EXPECT_EQ(stalePixels(stage), 0) << what;
            stage.advance(128ms);
            EXPECT_EQ(stalePixels(stage), 0) << what;
            stage.settle();
            EXPECT_EQ(stalePixels(stage), 0) << what;
        }
    }
}

TEST(Repaint, ScrollingAndRoutesLeaveNothingBehind) {
    const auto row = [](int index) {
        return AnimatedHeroContainer{.page = card("page"), .child = card(QString::number(index))};
    };
    Stage stage(LazyList{.count = 50, .builder = row, .spacing = 8}, {300, 200});
    const Callback steps[]{
        [&] { stage.wheel({50, 50}, 1); },
        [&] { stage.pointerDown({50, 50}); },
        [&] { stage.pointerUp(); },
        [&] { showDialog(stage.context(), Center{card("dialog")}); },
        [&] { stage.navigator.pop(); },
        [&] { stage.navigator.pop(); },
        [&] { stage.navigator.pushReplacement({card("other")}); },
    };
    for (int index = 0; const Callback& step : steps) {
        step();
        for (const Milliseconds time : {0ms, 64ms, 400ms}) {
            stage.advance(time);
            EXPECT_EQ(stalePixels(stage), 0) << "step " << index << " after " << time.count();
        }
        ++index;
    }
}

} // namespace
} // namespace quarn::test
