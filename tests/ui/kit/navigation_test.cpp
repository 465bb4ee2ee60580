/*
 * Pushes, covers, closes and replaces pages and dialogs on a Stage, and checks what is then shown,
 * who has the focus and where clicks go. Many tests turn on whether settle() is called between two
 * steps: without it, the next step meets a route that is still coming in or leaving. Counters
 * serve as pages with state, as their number tells a page that was kept from one built anew. The
 * tests at the end sample pixels partway through a transition, at points chosen so that one layer
 * alone can explain the colour.
 */
#include "tests/support/waiting.h"
#include "tests/ui/kit/parts.h"

#include <QApplication>
#include <QMouseEvent>

namespace quarn::test {
namespace {

using testing::ElementsAre;

// The white box is 200 wide in the middle of the window, which leaves the barrier of a dialog free
// to be clicked around it.
Element surface(Element child) {
    return Center{Box{.width = 200, .color = Colors::white, .child = std::move(child)}};
}

TEST(Navigator, HandsBackTheResultAndKeepsThePageBelow) {
    Stage stage(Counter{"home"});
    // Raises the count, so that "home1" later proves that the page below was kept.
    stage.tap("home0");
    // The push hands back a result that is still open; the pop inside the button completes it with
    // 7.
    const auto answer = stage.navigator.push<int>(button("done", [&] { stage.navigator.pop(7); }));
    EXPECT_THAT(stage.settle().texts(), ElementsAre("done"));
    stage.tap("done");
    EXPECT_EQ(await(answer), 7);
    EXPECT_THAT(stage.texts(), ElementsAre("home1"));

    // With one page left, pop() does nothing, so the window can't end up empty.
    stage.navigator.pop();
    EXPECT_THAT(stage.settle().texts(), ElementsAre("home1"));
}

TEST(Navigator, ADialogHoldsTheFocusAndGivesItBack) {
    Stage stage(Column{button("first"), field("Name")});
    stage.tap("Name");
    const auto answer =
        showDialog<bool>(stage.context(), surface(Row{button("yes"), button("no")}));
    // It opens on "yes", and Tab goes round within it.
    stage.press(Qt::Key_Tab).press(Qt::Key_Tab).press(Qt::Key_Tab).type("x");
    // From "yes", three Tabs go to "no", back to "yes" and to "no" again. The focus never leaves
    // for the field below.
    EXPECT_EQ(stage.focusedName(), "no");

    stage.press(Qt::Key_Escape).type("y");
    // Escape closes the dialog without an answer, which arrives as nullopt. The field ends up with
    // "y" alone, so the "x" typed over the dialog did not leak into it.
    EXPECT_EQ(await(answer), std::nullopt);
    EXPECT_EQ(stage.control("Name").value, "y");
}

TEST(Navigator, OnlyADismissibleDialogClosesByItsBarrier) {
    for (const bool dismissible : {true, false}) {
        int tapsBelow = 0;
        Stage stage(button("below", [&] { ++tapsBelow; }));
        showDialog(stage.context(), surface(Text{"dialog"}), dismissible);
        EXPECT_TRUE(stage.tap("dialog").sees("dialog"));
        // The point is outside the dialog, on its barrier. The button below must not be tapped in
        // either round, even by the click that closes the dialog.
        EXPECT_EQ(stage.tapAt({10, 10}).sees("dialog"), !dismissible);
        // For the second round this is the real check: a dialog that can't be dismissed ignores
        // Escape too.
        EXPECT_EQ(stage.press(Qt::Key_Escape).sees("dialog"), !dismissible);
        EXPECT_EQ(tapsBelow, 0);
    }
}

TEST(Navigator, ASheetCanBeDraggedAway) {
    Stage stage(Text{"home"});
    showBottomSheet(stage.context(), block("sheet", 400, 200));
    // The sheet sits in the middle of the lower edge: 400 of 800 across, and 200 up from 600.
    EXPECT_EQ(stage.rectOf("sheet"), QRectF(200, 400, 400, 200));
    // Dragged down by 50 of its 200, the sheet goes back to its place; a drag of 150 closes it.
    EXPECT_EQ(stage.drag({400, 420}, {0, 50}).rectOf("sheet").top(), 400);
    EXPECT_THAT(stage.drag({400, 420}, {0, 150}).texts(), ElementsAre("home"));
}

TEST(Navigator, APageCanRefuseToClose) {
    int asked = 0;
    Stage stage(Text{"home"});
    stage.navigator.push(PopScope{.onBlocked = [&] { ++asked; }, .child = Text{"exam"}});
    // Escape and the back button of the mouse are both refused, and each tells the page once,
    // which makes two.
    EXPECT_TRUE(stage.press(Qt::Key_Escape).tapAt({9, 9}, Qt::BackButton).sees("exam"));
    EXPECT_EQ(asked, 2);
    // The refusal holds for the user's ways of going back, not for a pop() from the program.
    stage.navigator.pop();
    EXPECT_TRUE(stage.sees("home"));
}

TEST(Navigator, EscapeClosesTheInnermostPageFirst) {
    Navigator inner;
    Stage stage(Text{"home"});
    stage.navigator.push(NavigatorHost{Text{"tab"}, &inner});
    // The host has to be in place before anything is pushed on the inner navigator.
    stage.settle();
    inner.push(Text{"detail"});
    EXPECT_THAT(stage.press(Qt::Key_Escape).texts(), ElementsAre("tab"));
    // The inner navigator is down to its first page, so the second Escape passes on to the outer
    // one.
    EXPECT_THAT(stage.press(Qt::Key_Escape).texts(), ElementsAre("home"));
}

TEST(Navigator, RemovesRoutesAndTellsTheOneUncovered) {
    int uncovered = 0;
    Stage stage(RouteAware{.onUncovered = [&] { ++uncovered; }, .child = Text{"home"}});
    Navigator& navigator = stage.navigator;
    const RouteResult first = navigator.push(Text{"a"});
    // Replacing the page ends it, so the result of the first push is done although nobody popped
    // it.
    navigator.pushReplacement({Text{"b"}});
    ActiveRoute* second = navigator.current();
    navigator.push(Text{"c"});
    stage.settle();
    // Closes the page in the middle while another covers it. "c" stays in front and home remains
    // covered, so home is not told yet.
    second->close();
    EXPECT_TRUE(stage.settle().sees("c"));
    EXPECT_TRUE(first.task.isDone());
    EXPECT_EQ(uncovered, 0);

    EXPECT_TRUE(stage.press(Qt::Key_Escape).sees("home"));
    EXPECT_EQ(uncovered, 1);
    // Without a condition to stop at, the pages below are removed too, home included. Escape then
    // has nothing to go back to.
    navigator.pushAndRemoveUntil({Text{"sign in"}});
    EXPECT_TRUE(stage.press(Qt::Key_Escape).sees("sign in"));
    EXPECT_FALSE(navigator.canPop());
}

TEST(Navigator, AClosingPageIsNotBuiltAgain) {
    Notifier store;
    int builds = 0;
    Stage stage(Text{"home"});
    stage.navigator.push(Watch{store, [&] { return Text{QString::number(++builds)}; }});
    stage.settle();
    stage.navigator.pop();
    // The store changes while the page is on its way out, before settle() finishes that. The count
    // stays at the one build made when the page came in.
    store.notifyListeners();
    stage.settle();
    EXPECT_EQ(builds, 1);
}

TEST(Navigator, TheFocusComesBackAfterTwoDialogsInARow) {
    Stage stage(Column{field("Name")});
    stage.tap("Name");
    showDialog(stage.context(), surface(Text{"first"}));
    stage.settle();
    // The first dialog is closed and the second opened without settling between. The second must
    // not hand the focus back to the dialog that is leaving, but to the field beneath both.
    stage.navigator.current()->close();
    showDialog(stage.context(), surface(Text{"second"}));
    EXPECT_THAT(stage.settle().texts(), ElementsAre("second"));
    EXPECT_EQ(stage.press(Qt::Key_Escape).focusedName(), "Name");
}

TEST(Navigator, ARouteClosedBeforeItWasEverShownLeavesThePageUsable) {
    Stage stage(Counter{"home"});
    showDialog(stage.context(), surface(Text{"busy"}));
    // The dialog is gone before a frame was drawn. A barrier left behind would swallow the tap on
    // the page.
    stage.navigator.pop();
    EXPECT_THAT(stage.tap("home0").texts(), ElementsAre("home1"));
}

/// The ways in which pages and dialogs come in.
const struct RouteKind {
    const char* name;
    // A plain function pointer is enough, as the lambdas below capture nothing.
    Route (*make)(Element);
} kRouteKinds[]{
    {"page", [](Element page) { return Route{std::move(page)}; }},
    {"fading page", [](Element page) { return FadePageRoute(std::move(page)); }},
    {"fade through", fadeThroughRoute},
    {"dialog", [](Element page) { return dialogRoute(std::move(page)); }},
    {"sheet", [](Element page) { return bottomSheetRoute(std::move(page)); }},
};

TEST(Routes, TakeClicksAndKeysWhileTheyComeIn) {
    for (const RouteKind& kind : kRouteKinds) {
        SCOPED_TRACE(kind.name);
        Stage stage(Counter{"home"});
        stage.navigator.push(kind.make(surface(field("Name"))));
        // The click comes without waiting for the transition, and the text typed next must arrive
        // whole.
        EXPECT_EQ(stage.tapAtOnce("Name").type("ab").control("Name").value, "ab");
        stage.navigator.pop();
        // This route comes in while the one before may still be leaving, and its counter has to
        // take the click all the same.
        stage.navigator.push(kind.make(surface(Counter{"in"})));
        EXPECT_TRUE(stage.tapAtOnce("in0").sees("in1"));
    }
}

TEST(Routes, ALeavingPageTakesNoInputAndTheOneBelowTakesItAtOnce) {
    int leavingTaps = 0;
    Stage stage(Counter{"home"});
    stage.navigator.push(Center{button("leaving", [&] { ++leavingTaps; })});
    // The position is noted while the page is still up, since the click has to hit that spot after
    // pop().
    const QPointF leaving = stage.rectOf("leaving").center();
    stage.navigator.pop();
    EXPECT_TRUE(stage.tapAt(leaving).sees("home1"));
    EXPECT_EQ(leavingTaps, 0);
}

TEST(Routes, TheSecondClickOfADoubleClickStaysOnThePageOfTheFirst) {
    int taps = 0;
    Stage stage(Center{
        button("open", [&] { stage.navigator.push(Center{button("opened", [&] { ++taps; })}); })});
    const QPointF spot = stage.rectOf("open").center();
    // As Qt delivers a double click, with no time in between for the page to finish coming in.
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease,
                                    QEvent::MouseButtonDblClick, QEvent::MouseButtonRelease}) {
        // The events are built by hand because the helpers of the Stage send single clicks. On a
        // release the button is named as the cause but no longer listed as held.
        QMouseEvent event(type, spot, stage.root().mapToGlobal(spot), Qt::LeftButton,
                          type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, {});
        QApplication::sendEvent(&stage.root(), &event);
        QCoreApplication::sendPostedEvents();
        // Posted events and pending frames are run after each event, so the page opened by the
        // first click is already under the pointer when the second press arrives.
        stage.root().frames().flush();
    }
    EXPECT_TRUE(stage.settle().sees("opened"));
    EXPECT_EQ(taps, 0);
    // A new click on the same button counts, so the zero before it came from the double click
    // being held off and not from a dead button.
    EXPECT_TRUE(stage.tapAtOnce("opened").sees("opened"));
    EXPECT_EQ(taps, 1);
}

TEST(Routes, FadeInAlongTheirCurveOrAreThereAtOnceAndCloseAsUsual) {
    Stage stage(Box{.color = Colors::white});
    stage.navigator.push(FadePageRoute(Box{.color = Colors::blue}, Curves::linear));
    // White gives way to blue, so the red part falls as the page fades in. The wide tolerance
    // allows for the exact moment of the frame.
    const QColor halfway = stage.advance(150ms).screenshot().pixelColor(400, 300);
    EXPECT_NEAR(halfway.redF(), 0.5, 0.15);
    EXPECT_EQ(stage.settle().screenshot().pixelColor(400, 300), Colors::blue);

    stage.navigator.push(NoForwardAnimationMaterialPageRoute(Box{.color = Colors::red}));
    // The picture is taken with no time passed, so a page that faded in would not be plain red
    // yet.
    EXPECT_EQ(stage.screenshot().pixelColor(400, 300), Colors::red);
    stage.navigator.pop();
    const QColor closing = stage.advance(150ms).screenshot().pixelColor(400, 300);
    // Two checks are needed while it closes: not red means that it has begun to go, and not blue
    // that it did not vanish at once.
    EXPECT_NE(closing, Colors::red);
    EXPECT_NE(closing, Colors::blue);
    EXPECT_EQ(stage.settle().screenshot().pixelColor(400, 300), Colors::blue);
}

TEST(Hero, FliesBetweenItsTwoPlaces) {
    const auto page = [](Alignment corner) {
        return Align{corner, Hero{"tag", Box{.width = 200, .height = 200, .color = Colors::red}}};
    };
    Stage stage(page(Alignment::topLeft));
    stage.navigator.push(FadePageRoute(page(Alignment::bottomRight)));
    const QImage halfway = stage.advance(112ms).screenshot();
    // The squares at rest cover 0 to 200 in one corner and end at 800, 600 in the other. Neither
    // reaches the middle of the window, so red there can only be the hero in flight.
    EXPECT_EQ(halfway.pixelColor(400, 300), Colors::red);
    // The hero has left its first place as well; otherwise it would be seen twice.
    EXPECT_NE(halfway.pixelColor(10, 10).green(), Colors::red.green());
    EXPECT_EQ(stage.settle().screenshot().pixelColor(790, 590), Colors::red);
    EXPECT_EQ(stage.press(Qt::Key_Escape).screenshot().pixelColor(10, 10), Colors::red);
}

TEST(OpenContainer, FadesAndDimsAtTheRightMoments) {
    // These values are computed from the progress alone, so no page has to be shown. The last row
    // is a closing that interrupted the opening: at 0.3 it matches the opening at 0.3, not the
    // usual closing.
    const struct {
        double progress;
        bool closing, interrupted;
        double openOpacity, scrim;
    } moments[]{
        {0, false, false, 0, 0},      {0.3, false, false, 0.5, 0.54}, {0.4, false, false, 1, 0.54},
        {1, true, false, 1, 0.54},    {0.8, true, false, 1, 0.467},   {0.6, true, false, 0, 0.208},
        {0.3, true, true, 0.5, 0.54},
    };
    for (const auto& moment : moments) {
        const auto flight =
            ContainerFlight::at(moment.progress, moment.closing, moment.interrupted);
        EXPECT_NEAR(flight.openOpacity, moment.openOpacity, 0.001) << moment.progress;
        EXPECT_NEAR(flight.scrimOpacity, moment.scrim, 0.005) << moment.progress;
    }
}

TEST(AnimatedHeroContainer, OpensByTapOrHandleAndComesBack) {
    // Declared before the Stage, so it outlives the container that holds its address.
    HeroContainerHandle handle;
    // The padding moves the text away from the middle of the card, where the colour is sampled.
    const auto card = [&](bool tappable) {
        return Center{AnimatedHeroContainer{.page = Text{"page"},
                                            .closedColor = Colors::blue,
                                            .tappable = tappable,
                                            .handle = &handle,
                                            .child = Padding{{80, 80, 0, 0}, Text{"card"}}}};
    };
    Stage stage(card(true));
    EXPECT_TRUE(stage.tap("card").sees("page"));
    // The card is back, with the focus of the keyboard that closed its page.
    const QColor back = stage.press(Qt::Key_Escape).screenshot().pixelColor(400, 300);
    // Compares the hue alone, as the mark of the focus may make the card lighter or darker.
    EXPECT_NEAR(back.hsvHue(), Colors::blue.hsvHue(), 2);
    EXPECT_EQ(stage.focusedName(), "card");

    // A card that is not tappable ignores the click, but its handle still opens it.
    EXPECT_FALSE(stage.show(card(false)).tap("card").sees("page"));
    handle.open();
    EXPECT_EQ(stage.advance(48ms).screenshot().pixelColor(400, 300), Colors::blue);
    // Popped 48 ms into the opening, the container has to turn round midway and end as the closed
    // card.
    stage.navigator.pop();
    EXPECT_EQ(stage.settle().screenshot().pixelColor(400, 300), Colors::blue);
}

} // namespace
} // namespace quarn::test
