/*
 * Shows small building blocks on a stage and checks them by what a user would notice: pixels of a
 * screenshot, positions, the focus, and counters that callbacks raise. Where a state changes, the
 * test builds the same page again with another argument and hands it to `stage.show`, so the
 * second half runs on the stage of the first. Counters and controllers live outside the pages and
 * carry over between them.
 */
#include "tests/support/driver/stage.h"
#include "ui/controls/buttons.h"
#include "ui/controls/empty_view.h"
#include "ui/controls/loadable.h"
#include "ui/controls/simple_blocks.h"
#include "ui/controls/simple_button.h"
#include "ui/controls/simple_card.h"
#include "ui/kit.h"

#include <gtest/gtest.h>

namespace quarn {
namespace {

using test::Stage;

TEST(SimpleButton, IsDisabledInItsDisabledColourWithoutAnAction) {
    int taps = 0;
    // An empty `Callback` is what disables the button; everything else about the two pages is the
    // same.
    const auto page = [&](Callback onTap) {
        return Center{SimpleButton{.label = "Weiter",
                                   .onTap = std::move(onTap),
                                   .color = Colors::blue,
                                   .disabledColor = Colors::red}};
    };
    Stage stage(page({}));
    const QRectF button = stage.rectOf("Weiter");
    // 20 px to the left of the label, so that the pixel shows the button's fill and not a letter.
    const QPoint beside = (button.topLeft() + QPointF(-20, 4)).toPoint();
    EXPECT_FALSE(stage.control("Weiter").enabled);
    EXPECT_EQ(stage.screenshot().pixelColor(beside), Colors::red);
    stage.tapAt(button.center()).press(Qt::Key_Tab).press(Qt::Key_Space);
    EXPECT_EQ(taps, 0);

    // The same button now gets an action. `beside` was measured on the first page and still fits,
    // as the layout does not change. The pointer and Space count one tap each, which makes 2.
    stage.show(page([&] { ++taps; }));
    EXPECT_EQ(stage.screenshot().pixelColor(beside), Colors::blue);
    stage.tap("Weiter").press(Qt::Key_Tab).press(Qt::Key_Space);
    EXPECT_EQ(taps, 2);
}

TEST(SimpleTonalButton, RoundsTheOuterCornersOfAStackMore) {
    using enum SimpleTonalButtonType;
    // The arguments are the index and the number of buttons: a lone button is `single`, and of
    // three the first is `upper` and the last `lower`.
    EXPECT_EQ(tonalButtonTypeAt(0, 1), single);
    EXPECT_EQ(tonalButtonTypeAt(0, 3), upper);
    EXPECT_EQ(tonalButtonTypeAt(1, 3), middle);
    EXPECT_EQ(tonalButtonTypeAt(2, 3), lower);

    // 2 px in from a corner lies outside a radius of 12, and inside one of 4.
    const struct {
        SimpleTonalButtonType type;
        bool roundTop, roundBottom;
    } cases[]{
        {upper, true, false}, {middle, false, false}, {lower, false, true}, {single, true, true}};
    for (const auto& [type, roundTop, roundBottom] : cases) {
        Anchor place;
        Stage stage(
            Padding{40, Column{Anchored{&place, SimpleTonalButton{.label = "Los", .type = type}}}});
        const QRect area = place->rectInWindow().toRect();
        const QImage shot = stage.screenshot();
        // The padding of 40 px keeps the button away from (10, 10), so this is the bare
        // background.
        const QColor ground = shot.pixelColor(10, 10);
        // With a radius of 12, the point 2 px in from both edges is about 14.1 px from the centre
        // of the arc, so the background shows there. With a radius of 4 it is about 2.8 px away,
        // and the button covers it.
        const auto isCut = [&](QPoint corner) { return shot.pixelColor(corner) == ground; };
        EXPECT_EQ(isCut(area.topLeft() + QPoint(2, 2)), roundTop) << int(type);
        EXPECT_EQ(isCut(area.topRight() + QPoint(-2, 2)), roundTop) << int(type);
        EXPECT_EQ(isCut(area.bottomLeft() + QPoint(2, -2)), roundBottom) << int(type);
        EXPECT_EQ(isCut(area.bottomRight() + QPoint(-2, -2)), roundBottom) << int(type);
    }
}

TEST(Loadable, KeepsTapsKeysAndTheWheelFromItsChildOnlyWhileLoading) {
    int taps = 0;
    ScrollController scroll;
    // Both pages share `scroll` and `taps`, so what got through while loading would still show in
    // them afterwards.
    const auto page = [&](bool loading) {
        return Loadable{loading, ScrollView{.controller = &scroll,
                                            .child = Column{FilledButton{.label = "Senden",
                                                                         .onTap = [&] { ++taps; }},
                                                            SizedBox{.height = 2000}}}};
    };
    Stage stage(page(true));
    stage.tapAt(stage.rectOf("Senden").center()).press(Qt::Key_Tab).press(Qt::Key_Space);
    stage.wheel({400, 300}, 3);
    EXPECT_EQ(taps, 0);
    EXPECT_EQ(scroll.metrics().offset, 0);
    // Tab found nothing to focus, so the Space after it had no target either.
    EXPECT_EQ(stage.focusedName(), "");
    EXPECT_NEAR(stage.screenshot().pixelColor(400, 500).lightness(), 255 - 150, 3);

    stage.show(page(false)).tap("Senden").press(Qt::Key_Tab).press(Qt::Key_Space);
    stage.wheel({400, 300}, 3);
    EXPECT_EQ(taps, 2);
    EXPECT_GT(scroll.metrics().offset, 0);
}

TEST(SimpleCard, StartsWithItsHeadlineOrElseWithThePaddedChild) {
    for (const QString& title : {QString(), QString("Fahrstunden")}) {
        Anchor card;
        Stage stage(Padding{
            20, Column{Anchored{&card, SimpleCard{.title = title, .child = Text{"Inhalt"}}}}});
        const QPointF corner = card->rectInWindow().topLeft();
        // The block that comes first is the headline if there is one, and else the child. It has
        // to start 16 px in from the card's corner either way.
        const QRectF first = stage.rectOf(title.isEmpty() ? "Inhalt" : title);
        EXPECT_EQ(first.left() - corner.x(), 16) << title.toStdString();
        EXPECT_NEAR(first.top() - corner.y(), 16, 4) << title.toStdString();
        if (!title.isEmpty()) {
            EXPECT_EQ(stage.rectOf("Inhalt").left() - corner.x(), 16);
            EXPECT_GT(stage.rectOf("Inhalt").top(), first.bottom());
        }
    }
}

TEST(EmptyView, WrapsALongTextWithin256Pixels) {
    const QString text = "Hier gibt es noch nichts zu sehen, aber bald kommen die ersten Termine.";
    Stage stage(Center{EmptyView{.icon = Icons::add, .text = text}});
    const QRectF shown = stage.rectOf(text);
    EXPECT_LE(shown.width(), 256);
    // Higher than 32 px means that the text was broken into lines to keep within the width.
    EXPECT_GT(shown.height(), 2 * 16);
}

TEST(DesktopCloseAction, ClosesThePageUnlessThePageRefuses) {
    bool refuses = false;
    int asked = 0;
    Stage stage(Text{"Start"});
    const auto push = [&] {
        // `canPop` takes the value that `refuses` has at the time of the push, so the flag must be
        // set before `push()`. `asked` counts the refused attempts; 1 at the end shows that the
        // first page closed without asking.
        stage.navigator.push(PopScope{.canPop = !refuses,
                                      .onBlocked = [&] { ++asked; },
                                      .child = Column{DesktopCloseAction{}, Text{"Seite"}}});
        stage.waitFor("Seite");
    };
    push();
    EXPECT_FALSE(stage.tap("Zurück").sees("Seite"));

    refuses = true;
    push();
    EXPECT_TRUE(stage.tap("Zurück").sees("Seite"));
    EXPECT_EQ(asked, 1);
}

} // namespace
} // namespace quarn
