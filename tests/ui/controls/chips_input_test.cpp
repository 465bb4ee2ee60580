/*
 * Drives a chips field by keys and clicks and checks the list of places it leaves behind. Route
 * hands the field a list and a focus handle that belong to the test; RouteState writes each change
 * back to that list and rebuilds, so the test reads the outcome from its own variable. One test
 * walks the delete buttons, the other chooses a place among the chips and types a new one there.
 */
#include "tests/support/driver/stage.h"
#include "ui/controls/chips_input.h"
#include "ui/input/focus.h"
#include "ui/kit.h"

#include <gtest/gtest.h>

namespace quarn {
namespace {

using test::Stage;

/// A route field that keeps the places it is given.
struct Route {
    // Both pointers are borrowed from the test, which declares their targets before the Stage so
    // that they are destroyed after it.
    QStringList* places;
    FocusHandle* focus;

    StatePtr createState() const;
};

class RouteState : public State<Route> {
    Element build() override {
        return Padding{16, ChipsInput{.values = *props().places,
                                      .label = "Route",
                                      .focus = props().focus,
                                      .onChanged = [this](const QStringList& places) {
                                          *props().places = places;
                                          // The list changed behind a pointer; rebuilding makes
                                          // build() read it again and hand the field the new
                                          // places.
                                          rebuild();
                                      }}};
    }
};

StatePtr Route::createState() const {
    return std::make_unique<RouteState>();
}

TEST(ChipsInput, EachChipsDeleteButtonSaysWhichChipItRemoves) {
    QStringList places{"Graz", "Leoben", "Wien"};
    FocusHandle focus;
    Stage stage(Route{&places, &focus});
    QStringList reached;
    for (int step = 0; step < 3; ++step)
        reached << stage.press(Qt::Key_Tab).focusedName();
    EXPECT_EQ(reached, QStringList({"Graz entfernen", "Leoben entfernen", "Wien entfernen"}));
    // The third Tab left the focus on Wien's button, so one step back and Return remove Leoben.
    stage.press(Qt::SHIFT | Qt::Key_Tab).press(Qt::Key_Return);
    EXPECT_EQ(places, QStringList({"Graz", "Wien"}));
    EXPECT_FALSE(stage.sees("Löschen"));
}

TEST(ChipsInput, HomeEndAndAClickPutThePlaceToTypeAmongTheChipsAsInAText) {
    struct Case {
        const char* what;
        int width;
        std::function<void(Stage&)> choose;
        QStringList expected;
    } const cases[]{
        {"Home",
         800,
         [](Stage& stage) { stage.press(Qt::Key_Home); },
         {"Bruck", "Graz", "Leoben", "Wien"}},
        {"End after Home",
         800,
         [](Stage& stage) { stage.press(Qt::Key_Home).press(Qt::Key_End); },
         {"Graz", "Leoben", "Wien", "Bruck"}},
        {"Home after Left",
         800,
         [](Stage& stage) { stage.press(Qt::Key_Left).press(Qt::Key_Home); },
         {"Bruck", "Graz", "Leoben", "Wien"}},
        {"a click between two chips",
         800,
         [](Stage& stage) {
             // The click falls midway between the first chip's delete button and the second chip's
             // label, on neither of them.
             const QRectF removeFirst = stage.rectOf("Graz entfernen");
             const QRectF second = stage.rectOf("Leoben");
             stage.tapAt({(removeFirst.right() + second.left()) / 2, second.center().y()});
         },
         {"Graz", "Bruck", "Leoben", "Wien"}},
        {"a click on the first half of a chip",
         800,
         [](Stage& stage) { stage.tapAt(stage.rectOf("Graz").topLeft() + QPointF(2, 4)); },
         {"Bruck", "Graz", "Leoben", "Wien"}},
        {"a click on the second half of a chip",
         800,
         [](Stage& stage) {
             const QRectF second = stage.rectOf("Leoben");
             stage.tapAt({second.right() - 2, second.center().y()});
         },
         {"Graz", "Leoben", "Bruck", "Wien"}},
        {"a click at the start of the second line",
         250,
         [](Stage& stage) { stage.tapAt(stage.rectOf("Wien").topLeft() + QPointF(2, 4)); },
         {"Graz", "Leoben", "Bruck", "Wien"}},
        {"a click beyond the last chip",
         800,
         [](Stage& stage) {
             // Home first takes the place to type away from the end; otherwise the expected order
             // could come about without the click.
             stage.press(Qt::Key_Home).tapAt(stage.rectOf("Wien").topRight() + QPointF(200, 4));
         },
         {"Graz", "Leoben", "Wien", "Bruck"}},
    };
    for (const Case& tried : cases) {
        SCOPED_TRACE(tried.what);
        QStringList places{"Graz", "Leoben", "Wien"};
        FocusHandle focus;
        Stage stage(Route{&places, &focus}, {tried.width, 300});
        focus.requestFocus();
        stage.settle();
        // Makes sure that at 250 px Wien really wrapped, without which the case would say nothing
        // about a second line.
        if (tried.width < 300)
            ASSERT_GT(stage.rectOf("Wien").top(), stage.rectOf("Graz").bottom());
        tried.choose(stage);
        stage.type("Bruck").press(Qt::Key_Return);
        EXPECT_EQ(places, tried.expected);
    }
}

} // namespace
} // namespace quarn
