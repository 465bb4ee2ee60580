/*
 * Drives pages through changes, route steps and scrolling on a `Stage` and, at chosen moments,
 * compares what the window shows with what a complete paint would give. The first two tests do so
 * through `stalePixels`, which reads the window's backing store, and the two scrolling tests
 * through the stage's own `differingPixels`. The helpers between them build rows whose height,
 * shade or edge varies with the index, so that a strip put in the wrong place looks different from
 * the right one. Time moves only as a test advances it, so each comparison belongs to a known
 * frame. Observables and controllers are declared before the stage that refers to them, and so
 * outlive it.
 */
#include "tests/support/waiting.h"
#include "tests/ui/kit/parts.h"
#include "ui/controls/text_field.h"

#include <QApplication>
#include <QBackingStore>
#include <QPainter>
#include <QWheelEvent>

namespace quarn::test {
namespace {

/// How many pixels of the window differ visibly from a picture that is painted afresh.
int stalePixels(Stage& stage) {
    processEvents();
    // A deep copy, taken before the screenshot, so that nothing painted for the fresh picture can
    // get into this one. The cast needs a backing store that paints into a `QImage`, as raster
    // windows do.
    const QImage shown = dynamic_cast<QImage*>(stage.window.backingStore()->paintDevice())->copy();
    const QImage fresh = stage.screenshot();
    int stale = 0;
    // Only grey values are compared, and a difference of up to 8 passes: 200 against 208 counts as
    // equal, 200 against 209 as stale. Both pictures are read at the same coordinates, so they
    // must have the same size.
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
             // When on, the second card starts 60 to the left of the stack's own edge, so what has
             // to be cleared later lies outside the bounds of the stack.
             return Stack{card("a"), Positioned{.left = on ? -60 : 60, .child = card("b")}};
         }},
        {"folding", [](bool on) { return Collapsible{.expanded = on, .child = card("a")}; }},
        {"switching", [](bool on) { return SimplePageTransitionSwitcher{keyed(on, card("a"))}; }},
        {"field", [](bool on) { return Column{when(on, card("a")), field("Name")}; }},
    };
    // `show` would repaint the whole page, and so hide what is looked for.
    Observable<Element> shown;
    // The stage is built once, and `Watch` alone rebuilds when `shown` is set. The closure holds
    // `shown` by reference.
    Stage stage(Center{Watch{shown, [&] { return shown.value(); }}}, {300, 200});
    for (const auto& [what, make] : changes) {
        // The first `true` replaces the last element of the previous case, so the step from one
        // case to the next is checked as well. The change itself then runs both ways, on to off
        // and off to on.
        for (const bool on : {false, true, false}) {
            shown.set(make(on));
            // Looks at the first frame, at one 128 ms on, in the midst of any longer animation,
            // and at the state of rest.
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
    // The steps share one stage and each starts from what the last one left, so their order
    // matters: press and release at the same point make a tap, and the pops come after the dialog
    // has been shown.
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
        // The advances add up, so the looks come 0, 64 and 464 ms after the step, though the
        // message names the last advance alone.
        for (const Milliseconds time : {0ms, 64ms, 400ms}) {
            stage.advance(time);
            EXPECT_EQ(stalePixels(stage), 0) << "step " << index << " after " << time.count();
        }
        ++index;
    }
}

/// A widget that paints itself, and shows when it is painted twice.
class Tint : public QWidget {
    void paintEvent(QPaintEvent*) override {
        // The colour is translucent, so a second coat without clearing shows: one covers 80/255,
        // about 31 percent, two about 53 percent.
        QPainter(this).fillRect(rect(), QColor(0, 0, 255, 80));
    }
};

/// Rows of uneven height, with shadows, text, and a mark that moves to every other row.
Element listRow(int index, const Observable<int>& marks) {
    const QString text = "Zeile " + QString::number(index);
    // Vertical padding runs through 8, 14, 20 and 26, and every third row is tinted, so the same
    // look returns only after 12 rows.
    return Padding{{8, 4},
                   Box{.color = index % 3 ? Colors::white : QColor(0xE0F0FF),
                       .radii = 10,
                       .elevation = 2,
                       .padding = {12, 8.0 + index % 4 * 6},
                       .child = Row{{.spacing = 8},
                                    Text{text},
                                    Spacer{},
                                    Watch{marks, [&marks, index] {
                                              // Raising `marks` by one swaps the rows with and
                                              // without a check: at 0 the odd rows have it, at 1
                                              // the even ones. `marks` is held by reference and
                                              // must outlive the element.
                                              return (index + marks.value()) % 2
                                                         ? Element(Icon{Icons::check})
                                                         : Element(SizedBox{24, 24});
                                          }}}}};
}

/// A pill with a thin outline, of a height that ends within a pixel.
Element outlined(int index) {
    // Vertical padding of 3, 3.35 or 3.7 makes neighbouring pills differ in height by fractions of
    // a pixel, so their lower outlines fall differently on the pixel grid.
    return Box{.radii = kPill,
               .border = {QColor(0x8A8C8E)},
               .padding = {8, 3.0 + index % 3 * 0.35},
               .child = Text{"Marke " + QString::number(index)}};
}

/// A faded rounded card with icons, as a list of drives shows them.
Element iconCard(int index) {
    const IconData icons[]{Icons::wbSunny, Icons::waterDrop, Icons::acUnit, Icons::directionsCar};
    return Padding{
        {8, 4},
        Opacity{0.8, Clip{.radii = 12,
                          .child = Box{
                              .color = QColor(0xF6E6D4),
                              .padding = 8.0 + index % 3 * 3,
                              .child = Row{{.spacing = 8},
                                           Icon{icons[index % 4], QColor(0xFF9800)},
                                           Icon{icons[(index + 1) % 4], QColor(0x2962FF), 18}}}}}};
}

/// A card whose colour runs from black at its top to white at its bottom.
Element darkening(int index) {
    // Each line of pixels has its own shade, so a card shifted by one line differs nearly
    // everywhere: by about 6 grey levels at a height of 40, and about 3 at 80.
    return Padding{{8, 4},
                   Box{.height = 40.0 + index % 3 * 20,
                       .gradient = {{Colors::black, Colors::white}},
                       .radii = 12}};
}

/// A card whose colour runs across it from corner to corner, as an appointment's does.
Element shaded(int index) {
    return Padding{{8, 4},
                   Box{.color = QColor(0xFF9800),
                       .gradient = {{QColor(0xFFC46B), QColor(0xFF9800)},
                                    Alignment::topLeft,
                                    Alignment::bottomRight},
                       .radii = 12,
                       .elevation = 2,
                       .clip = true,
                       .padding = {10, 12.0 + index % 3 * 9},
                       .child = Text{"Termin " + QString::number(index)}}};
}

// Moving the window's pixels must show exactly what painting everything would, at every frame.
TEST(Repaint, AScrollingListShowsWhatPaintingEverythingWould) {
    Observable<int> marks;
    TextController typed("getippt");
    const auto row = [&marks](int index) { return listRow(index, marks); };
    // Callers set only the options that make their case special, since `count` and `builder` are
    // overwritten here.
    const auto list = [&](LazyList options = {}) {
        options.count = 300;
        options.builder = row;
        return options;
    };
    // 40 columns of 140 make 5600, far wider than the window of 320, so there is room for every
    // turn of the wheel.
    const Element sideways = ScrollView{
        .axis = Axis::horizontal,
        .child = Row{times(40, [&](int index) { return SizedBox{140, {}, row(index)}; })}};
    const struct {
        const char* what;
        Element page;
        // The direction of the wheel, vertical unless a page says otherwise, as the last one does.
        QPoint wheel{0, 1};
    } pages[]{
        {"list", list()},
        {"pinned headers", list({.isHeader = [](int index) { return index % 7 == 0; }})},
        {"button over it", Scaffold{.body = list(), .floatingButton = button("Los")}},
        {"button over shaded cards", Scaffold{.body = LazyList{.count = 100, .builder = shaded},
                                              .floatingButton = button("Los")}},
        {"bar over it",
         Scaffold{.appBar = Box{.height = 40, .color = Colors::white, .elevation = 4},
                  .body = list(),
                  .extendBodyBehindAppBar = true}},
        {"field in it", LazyList{.count = 100,
                                 .builder = [&](int index) -> Element {
                                     // Rows 1, 5, 9 and so on are fields that all share the one
                                     // controller. The lambda names `Element` as its return type
                                     // because its branches return different types.
                                     if (index % 4 == 1)
                                         return TextField{.controller = &typed, .label = "Name"};
                                     return row(index);
                                 }}},
        {"drawing itself", LazyList{.count = 100,
                                    .builder = [&](int index) -> Element {
                                        if (index % 4 == 1)
                                            return Hosted{
                                                .create = [] { return new Tint; },
                                                .height = [](QWidget&, double) { return 30; },
                                                .native = true};
                                        return row(index);
                                    }}},
        {"outlined", LazyList{.count = 100,
                              .builder = [](int index) -> Element {
                                  return Padding{{8, 4}, Row{outlined(index), outlined(index + 1)}};
                              }}},
        {"framed", Box{.border = {Colors::black, 3}, .child = list()}},
        {"inked", Pressable{.onTap = [] {}, .child = list()}},
        {"gradient behind",
         Box{.gradient = {.colors = {Colors::white, QColor(0x4080C0)}}, .child = list()}},
        {"sideways", sideways, {1, 0}},
    };
    for (const auto& [what, page, wheel] : pages) {
        // A new stage for each page, so every page starts unscrolled.
        Stage stage(page, {320, 240});
        stage.pointerMove({100, 120});
        for (const int steps : {3, 2, -1, 4}) {
            // Qt counts 120 to a notch and takes negative values as onwards: 3 steps give (0,
            // -360), and -1 gives (0, 120), which turns back. The sideways page gets (-360, 0).
            const QPoint turn = -steps * QWheelEvent::DefaultDeltasPerStep * wheel;
            QWheelEvent notch({160, 120}, stage.window.mapToGlobal(QPointF(160, 120)), {}, turn, {},
                              {}, Qt::NoScrollPhase, false);
            QApplication::sendEvent(&stage.window, &notch);
            for (int frame = 0; frame < 14; ++frame) {
                // What changes within the content as it glides is painted, too, also when the
                // change comes before the frame that moves it.
                if (frame == 5) {
                    marks.set(marks.value() + 1);
                    // This moves the clock an extra 16 ms ahead of the frame, so the new marks and
                    // 32 ms of movement fall into the same frame.
                    stage.clock.advance(16ms);
                }
                stage.advance(16ms);
                // Stops the whole test at the first frame that differs, since later ones would
                // mostly repeat the same fault.
                ASSERT_EQ(stage.differingPixels(), 0)
                    << what << ", " << steps << " steps, frame " << frame;
            }
        }
    }
}

// A touchpad moves the content a pixel at a time, so the strip that comes into view begins at
// every row, or column, of the cards in turn, and each row of them is shown at every height;
// there, too, they must show what a full paint would.
TEST(Repaint, AListMovedPixelByPixelShowsWhatPaintingEverythingWould) {
    const struct {
        const char* what;
        Element page;
        QPoint step;
    } pages[]{
        {"down", LazyList{.count = 30, .builder = iconCard}, {0, 1}},
        {"down over shades", LazyList{.count = 30, .builder = darkening}, {0, 1}},
        {"sideways",
         ScrollView{.axis = Axis::horizontal,
                    .child = Row{times(20, [](int index) { return iconCard(index); })}},
         {1, 0}},
    };
    for (const auto& [what, page, step] : pages) {
        Stage stage(page, {320, 240});
        stage.pointerMove({100, 120});
        // A hundred pixels are enough to bring whole cards in: with 4 above and below, the shaded
        // cards take 48, 68 and 88, so the lower edge, going from 240 to 340, passes all of card
        // 4, which lies at 252 to 320.
        for (int pixel = 0; pixel < 100; ++pixel) {
            // Unlike the notches above, this carries a pixel delta of one and the phase of a
            // touchpad's scroll. Both deltas are negative to move the content onwards.
            QWheelEvent nudge({160, 120}, stage.window.mapToGlobal(QPointF(160, 120)), -step,
                              -step * 8, {}, {}, Qt::ScrollUpdate, false);
            QApplication::sendEvent(&stage.window, &nudge);
            stage.advance(16ms);
            ASSERT_EQ(stage.differingPixels(), 0) << what << ", pixel " << pixel;
        }
    }
}

} // namespace
} // namespace quarn::test
