/*
 * Uses the kit's controls as a person or a screen reader would and checks what they call back,
 * show and tell about themselves. Apart from the page dots, whose scales are computed directly,
 * every test lays its control out on a Stage, sends it keys and pointer events and looks the
 * result up by the control's name. Callbacks write to locals of the test, which are declared
 * before the Stage that uses them. Where time matters, as for snack bars, the test moves it on
 * with advance() or waitFor() before it looks.
 */
#include "tests/support/driver/stage.h"
#include "ui/controls/buttons.h"
#include "ui/controls/chip.h"
#include "ui/controls/dialog.h"
#include "ui/controls/dropdown.h"
#include "ui/controls/expansion_tile.h"
#include "ui/controls/list_tile.h"
#include "ui/controls/page_dots.h"
#include "ui/controls/refresh.h"
#include "ui/controls/segmented_button.h"
#include "ui/controls/simple_blocks.h"
#include "ui/controls/slider.h"
#include "ui/controls/snack_bar.h"
#include "ui/controls/tabs.h"
#include "ui/controls/text_field.h"
#include "ui/controls/toggles.h"
#include "ui/kit.h"

#include <QAccessible>

#include <gtest/gtest.h>

namespace quarn {
namespace {

using test::Stage;

TEST(Controls, WorkByMouseAndKeyboardAndTellTheirRole) {
    int uses = 0;
    const Callback use = [&uses] { ++uses; };
    // Counts only requests to turn on: the bool adds 1 or 0, so a toggle that asked to be turned
    // off would leave the total short.
    const auto turnOn = [&uses](bool wanted) { uses += wanted; };
    const std::pair<Element, Role> cases[] = {
        {FilledButton{.label = "It", .onTap = use}, Role::button},
        {IconButton{.icon = Icons::add, .tooltip = "It", .onTap = use}, Role::button},
        {FloatingButton{.icon = Icons::add, .tooltip = "It", .onTap = use}, Role::button},
        {ListTile{.title = "It", .onTap = use}, Role::button},
        {Switch{.onChanged = turnOn, .name = "It"}, Role::toggle},
        {Checkbox{.onChanged = turnOn, .name = "It"}, Role::checkBox},
        {Radio{.onTap = use, .name = "It"}, Role::radioButton},
        {SwitchListTile{.title = "It", .onChanged = turnOn}, Role::toggle},
        {CheckboxListTile{.title = "It", .onChanged = turnOn}, Role::checkBox},
        {RadioListTile{.title = "It", .onTap = use}, Role::radioButton},
        {Chip{.label = "It", .selected = false, .onTap = use}, Role::checkBox},
        {SegmentedButton{{{.label = "It", .onTap = use}}}, Role::checkBox},
    };
    for (const auto& [control, role] : cases) {
        uses = 0;
        Stage stage(Column{control});
        // One use by key and one by mouse. Nothing feeds the new state back to a toggle, so it
        // stays off and asks to be turned on both times: 1 + 1 = 2.
        stage.press(Qt::Key_Tab).press(Qt::Key_Space).tap("It");
        EXPECT_EQ(uses, 2) << int(role);
        EXPECT_EQ(stage.control("It").role, role);
    }
}

TEST(Controls, ThatCommitTakeEnterOnlyAMomentAfterTheirPageCameButAClickAtOnce) {
    int uses = 0;
    const Callback use = [&uses] { ++uses; };
    const std::pair<const char*, Element> cases[] = {
        {"filled", FilledButton{.label = "It", .onTap = use, .commits = true}},
        {"text", TextButton{.label = "It", .onTap = use, .commits = true}},
        {"icon", IconButton{.icon = Icons::add, .tooltip = "It", .onTap = use, .commits = true}},
        {"tonal", SimpleTonalButton{.label = "It", .onTap = use, .commits = true}},
    };
    for (const auto& [kind, control] : cases) {
        SCOPED_TRACE(kind);
        uses = 0;
        Stage stage(Column{control});
        // No time is advanced between the page's appearance and these keys, so neither Enter nor
        // Space may count, though Tab has given the control the focus.
        stage.press(Qt::Key_Tab).press(Qt::Key_Return).press(Qt::Key_Space);
        EXPECT_EQ(uses, 0);
        stage.tap("It");
        EXPECT_EQ(uses, 1);
        // The click brought the count to 1; half a second later the same control takes Enter,
        // which makes it 2.
        stage.advance(500ms).press(Qt::Key_Return);
        EXPECT_EQ(uses, 2);
    }
}

// Opens each message once by key and once by click, then presses Enter on its Weiter control.
// After a key the first Enter must leave the message open, so that a repeated keystroke does not
// dismiss it unread.
TEST(Controls, AFailureThatAKeyBroughtTakesNoEnterForAMomentButOneAClickBroughtAtOnce) {
    int closed = 0;
    using Show = std::function<void(Context&, Callback)>;
    const Callback dismissed = [&closed] { ++closed; };
    const std::pair<const char*, Show> messages[] = {
        {"dialog",
         [](Context& context, Callback done) {
             // The callback is copied into each nested lambda, because this function has returned
             // by the time the button is used and a reference to its parameter would dangle.
             showDialog(context, Builder{[done](Context& dialog) {
                            return Dialog{.kind = MessageKind::failure,
                                          .child = TextButton{.label = "Weiter",
                                                              .onTap =
                                                                  [&dialog, done] {
                                                                      dialog.route().close();
                                                                      done();
                                                                  },
                                                              .autofocus = true}};
                        }});
         }},
        {"alert dialog",
         [](Context& context, Callback done) {
             showDialog(context, Builder{[done](Context& dialog) {
                            return AlertDialog{
                                .kind = MessageKind::failure,
                                .title = "Fehler",
                                .actions = {TextButton{.label = "Weiter", .onTap = [&dialog, done] {
                                                           dialog.route().close();
                                                           done();
                                                       }}}};
                        }});
         }},
        {"field",
         [](Context& context, Callback done) {
             showDialog(context, Builder{[done](Context& dialog) {
                            return Dialog{
                                .kind = MessageKind::failure,
                                .child = TextField{.label = "Weiter",
                                                   .autofocus = true,
                                                   .onSubmitted = [&dialog, done](const QString&) {
                                                       // Here Enter goes to a text field, so it is the
                                                       // submission, not a button's tap, that has to be
                                                       // held back.
                                                       dialog.route().close();
                                                       done();
                                                   }}};
                        }});
         }},
        {"snack bar",
         [](Context& context, Callback done) {
             showSnackBar(context, {.kind = MessageKind::failure,
                                    .content = "Fehler",
                                    .actionLabel = "Weiter",
                                    .onAction = done,
                                    .duration = SnackBar::untilClosed});
         }},
    };
    for (const auto& [kind, show] : messages) {
        for (const bool byKey : {true, false}) {
            SCOPED_TRACE(std::string(kind) + (byKey ? " by a key" : " by a click"));
            closed = 0;
            // The init capture gives the builder its own copy of the function, and the tap handler
            // copies it once more, so neither depends on the loop's binding.
            Stage stage(Column{Builder{[show = show, dismissed](Context& context) {
                return FilledButton{.label = "Senden", .onTap = [&context, show, dismissed] {
                                        show(context, dismissed);
                                    }};
            }}});
            // How Senden is used is the one difference between the two rounds, and it alone
            // decides whether the next Enter counts.
            if (byKey)
                stage.press(Qt::Key_Tab).press(Qt::Key_Return);
            else
                stage.tap("Senden");
            stage.waitFor("Weiter");
            // A snack bar's action is reached by Tab, like any control.
            while (stage.focusedName() != "Weiter")
                stage.press(Qt::Key_Tab);
            stage.press(Qt::Key_Return);
            // The same Enter leaves a message that a key opened standing, 0, and closes one that a
            // click opened, 1.
            EXPECT_EQ(closed, byKey ? 0 : 1);
            if (byKey) {
                stage.advance(500ms).press(Qt::Key_Return);
                EXPECT_EQ(closed, 1);
            }
        }
    }
}

TEST(Controls, DoNothingWhileDisabled) {
    int uses = 0;
    Stage stage(Column{FilledButton{.label = "It", .onTap = [&] { ++uses; }, .enabled = false}});
    // The tap goes by position and Space follows a Tab, so both ways of use are tried; neither may
    // reach the callback.
    stage.tapAt(stage.rectOf("It").center()).press(Qt::Key_Tab).press(Qt::Key_Space);
    EXPECT_EQ(uses, 0);
    EXPECT_FALSE(stage.control("It").enabled);
}

TEST(RadioListTile, IgnoresATapOnTheChosenRow) {
    int uses = 0;
    Stage stage(Column{RadioListTile{.title = "It", .selected = true, .onTap = [&] { ++uses; }}});
    stage.tap("It").press(Qt::Key_Tab).press(Qt::Key_Space);
    EXPECT_EQ(uses, 0);
    // The row ignores the tap because it is chosen already, not because it is disabled, and it has
    // to tell the two apart.
    EXPECT_TRUE(stage.control("It").enabled);
    EXPECT_EQ(stage.control("It").checked, true);
}

TEST(Slider, SnapsToItsStepsAndReportsEachOnce) {
    // Watch rebuilds the slider after each set(), so the keys step on from where the drag ended.
    // The start of -5 lies below min, and the slider still has to take the press.
    Observable<double> value(-5);
    std::vector<double> changes, ends;
    Stage stage(Watch{value, [&] {
                          return Column{
                              Slider{.value = value.value(),
                                     .min = 10,
                                     .max = 50,
                                     .divisions = 4,
                                     .name = "Count",
                                     .onChanged =
                                         [&](double now) {
                                             changes.push_back(now);
                                             value.set(now);
                                         },
                                     .onChangeEnd = [&](double now) { ends.push_back(now); }}};
                      }});
    const QPointF middle = stage.rectOf("Count").center();
    // The steps are (50 - 10) / 4 = 10 apart. The press at the middle gives 30, 9 px more still
    // snaps to 30 and reports nothing, and the far right gives 50.
    stage.pointerDown(middle)
        .pointerMove(middle + QPointF(9, 0))
        .pointerMove({799, 300})
        .pointerUp();
    // From 50, Left gives 40 and Home gives 10; the last Left is already at the minimum and adds
    // no change.
    stage.press(Qt::Key_Left).press(Qt::Key_Home).press(Qt::Key_Left);
    EXPECT_EQ(changes, std::vector<double>({30, 50, 40, 10}));
    // The first end is 50, not 30: it is told on release rather than on the press. Ends that the
    // keys may add after it are left open.
    EXPECT_EQ(ends.front(), 50);
}

TEST(Slider, TellsScreenReadersItsRangeAndTakesAValueFromThem) {
    Observable<double> value(2);
    std::vector<double> ends;
    // enabled is copied into the inner lambda, which runs after this call has returned; value and
    // ends belong to the test and are taken by reference.
    const auto slider = [&](bool enabled) {
        return Watch{
            value, [&, enabled] {
                // Typed as std::function so that the conditional below has a common type; a
                // capturing lambda and nullptr have none.
                const std::function<void(double)> change = [&](double now) { value.set(now); };
                return Column{Slider{.value = value.value(),
                                     .max = 10,
                                     .divisions = 10,
                                     .name = "Lautstärke",
                                     .onChanged = enabled ? change : nullptr,
                                     .onChangeEnd = [&](double at) { ends.push_back(at); }}};
            }};
    };
    Stage stage(slider(true));
    // Looks the slider up anew on each use, since a rebuild or show() may put another node in its
    // place.
    const auto reader = [&stage] {
        return QAccessible::queryAccessibleInterface(&stage.find("Lautstärke"));
    };
    // Fatal on failure, because the lines below call through this pointer.
    ASSERT_TRUE(reader()->valueInterface());
    EXPECT_EQ(reader()->role(), QAccessible::Slider);
    EXPECT_EQ(reader()->valueInterface()->currentValue(), 2.0);
    EXPECT_EQ(reader()->valueInterface()->maximumValue(), 10.0);
    EXPECT_EQ(reader()->valueInterface()->minimumStepSize(), 1.0);

    EXPECT_TRUE(reader()->state().focusable);
    EXPECT_FALSE(reader()->state().focused);
    stage.press(Qt::Key_Tab);
    // Asks the root for the focused descendant, so the focus must be found from the top of the
    // tree as well as on the slider itself.
    EXPECT_EQ(
        QAccessible::queryAccessibleInterface(&stage.root())->focusChild()->text(QAccessible::Name),
        "Lautstärke");
    EXPECT_TRUE(reader()->state().focused);
    stage.press(Qt::Key_Right);
    // A store's notification rebuilds it without a change, which is no news.
    value.notifyListeners();
    stage.settle();
    // The Right key has taken the value from 2 to 3. The reader now sets 7, and its increase
    // action adds one step of 10 / 10 = 1, giving 8.
    reader()->valueInterface()->setCurrentValue(7.0);
    stage.settle();
    reader()->actionInterface()->doAction(QAccessibleActionInterface::increaseAction());
    stage.settle();
    EXPECT_EQ(value.value(), 8);
    // One end for each of the three real changes; a fourth entry would mean that the bare
    // notification had been reported too.
    EXPECT_EQ(ends, std::vector<double>({3, 7, 8}));
    EXPECT_EQ(reader()->text(QAccessible::Value), "8");

    // With a null onChanged the slider counts as disabled, so the 1 that the reader sets must be
    // dropped and the value stay 8.
    stage.show(slider(false));
    reader()->valueInterface()->setCurrentValue(1.0);
    stage.settle();
    EXPECT_EQ(value.value(), 8);
    EXPECT_TRUE(reader()->state().disabled);
}

TEST(Dropdown, IsChosenFromByKeysThatSkipDisabledItems) {
    Observable<QString> chosen("Golf");
    Stage stage(Watch{chosen, [&] {
                          return Column{Dropdown{
                              .label = "Auto",
                              .items = menuItems(QStringList{"Polo", "Golf", "Kaputt", "Bus"},
                                                 [&](const QString& car) {
                                                     // car is copied because the handler runs long after
                                                     // this call; chosen outlives the Stage and is taken
                                                     // by reference.
                                                     return MenuItem{
                                                         .label = car,
                                                         .onTap = [&, car] { chosen.set(car); },
                                                         .enabled = car != "Kaputt",
                                                         .selected = car == chosen.value()};
                                                 })}};
                      }});
    // The keys start from the selected Golf, so one Down passes over the disabled Kaputt and lands
    // on Bus.
    stage.tap("Auto").press(Qt::Key_Down).press(Qt::Key_Return);
    EXPECT_EQ(stage.control("Auto").value, "Bus");
    // The focus has to be back on the field once the menu closes, or the Down that follows would
    // not open it again.
    EXPECT_EQ(stage.focusedName(), "Auto");

    stage.press(Qt::Key_Down).waitFor("Polo").press(Qt::Key_Escape);
    // The closed field shows Bus, so Polo can only be seen while the menu is open.
    EXPECT_FALSE(stage.sees("Polo"));
    stage.tap("Auto").tap("Polo");
    EXPECT_EQ(chosen.value(), "Polo");
}

TEST(Tabs, SwitchByTapAndArrowAndKeepTheirPagesState) {
    Stage stage(
        Tabs{{{.label = "One", .page = ExpansionTile{.title = "More", .child = Text{"Detail"}}},
              {.label = "Two", .page = Text{"Second"}}}});
    EXPECT_FALSE(stage.sees("Detail"));
    stage.press(Qt::Key_Tab).press(Qt::Key_Right);
    EXPECT_TRUE(stage.sees("Second"));
    EXPECT_EQ(stage.focusedName(), "Two");
    // Opens the tile on the first page before leaving it. If the page were built afresh on the way
    // back, the tile would be collapsed and Detail missing.
    stage.tap("One").tap("More").tap("Two");
    EXPECT_FALSE(stage.sees("Detail"));
    EXPECT_TRUE(stage.tap("One").sees("Detail"));
}

TEST(SnackBar, ReplacesTheOneBeforeAndLeavesByItself) {
    Stage stage(Text{"Page"});
    showSnackBar(stage.context(), {MessageKind::notice, "First"});
    stage.waitFor("First");
    showSnackBar(stage.context(), {MessageKind::notice, "Second"});
    // The second bar waits until the first has left, so straight after the call it is not there
    // yet; the second that follows covers the change.
    EXPECT_FALSE(stage.sees("Second"));
    stage.advance(1s);
    EXPECT_FALSE(stage.sees("First"));
    EXPECT_TRUE(stage.sees("Second"));
    EXPECT_FALSE(stage.advance(5s).sees("Second"));
}

TEST(SnackBar, OneShownUntilClosedLeavesOnlyByItsActionAndComesBackAfterOthers) {
    Stage stage(Text{"Page"});
    int confirmed = 0;
    const auto lasting = [&](const QString& text) {
        return SnackBar{.kind = MessageKind::failure,
                        .content = Wording::fixed(text),
                        .actionLabel = "Verstanden",
                        .onAction = [&] { ++confirmed; },
                        .duration = SnackBar::untilClosed};
    };
    showSnackBar(stage.context(), lasting("Lost"));
    // Ten minutes go by without an end to the bar, where the notices in these tests are gone after
    // about five seconds.
    stage.waitFor("Lost").advance(10min);
    // A plain request to hide must not take the bar away for good either: a second later it is in
    // view.
    hideSnackBar(stage.context());
    EXPECT_TRUE(stage.advance(1s).sees("Lost"));

    // A notice may cover the lasting bar but not replace it: Copied runs its time, then Lost
    // returns.
    showSnackBar(stage.context(), {MessageKind::notice, "Copied"});
    EXPECT_FALSE(stage.advance(1s).sees("Lost"));
    EXPECT_TRUE(stage.sees("Copied"));
    EXPECT_FALSE(stage.advance(5s).sees("Copied"));
    EXPECT_TRUE(stage.sees("Lost")) << "back once the other has gone";

    // A second lasting bar does replace the first, so the one tap on its action ends both.
    showSnackBar(stage.context(), lasting("Lost twice"));
    stage.advance(1s).tap("Verstanden");
    EXPECT_EQ(confirmed, 1);
    EXPECT_FALSE(stage.advance(1min).sees("Lost")) << "the bar in its place said it anew";
}

TEST(SnackBar, GoesAtOnceWithTheObjectItSpeaksFor) {
    Stage stage(Text{"Page"});
    // The owner goes once while its bar is in view and once just after a notice was asked for,
    // when the bar would otherwise be due to return.
    for (const bool isShown : {true, false}) {
        auto owner = std::make_unique<QObject>();
        showSnackBar(stage.context(), {.kind = MessageKind::failure,
                                       .content = "Owned",
                                       .actionLabel = "Verstanden",
                                       .duration = SnackBar::untilClosed,
                                       .owner = owner.get()});
        stage.waitFor("Owned");
        if (!isShown)
            showSnackBar(stage.context(), {MessageKind::notice, "Copied"});
        // No time is advanced before the first check, so the bar has to vanish with its owner,
        // without waiting for a leaving animation. The ten seconds after it also let Copied go
        // before the next round.
        owner.reset();
        EXPECT_FALSE(stage.sees("Owned")) << isShown;
        EXPECT_FALSE(stage.advance(10s).sees("Owned")) << "nor does it come back";
    }
}

TEST(Refreshable, RunsOneRefreshAtATime) {
    // Holds one Completer for each refresh that was started. Its task stays pending until the test
    // completes it, which keeps the refresh running.
    std::vector<Completer<>> runs;
    Stage stage(Refreshable{[&] { return runs.emplace_back().task(); }, Text{"List"}});
    // F5 starts the first run; the tap arrives while that is pending and must not start another.
    stage.press(Qt::Key_F5).tap("Aktualisieren");
    ASSERT_EQ(runs.size(), 1U);
    runs[0].complete();
    stage.settle().tap("Aktualisieren");
    EXPECT_EQ(runs.size(), 2U);
}

TEST(PageDots, ShrinkAtTheEdgesBeyondWhichMorePagesLie) {
    struct Case {
        int count;
        double position;
        int first;
        std::vector<double> scales;
    };
    // Three pages fit, so no dot shrinks and the current one is 1.3. Halfway between pages 4 and 5
    // both dots are at (1 + 1.3) / 2 = 1.15, and the outer ones at (1 + 0.66) / 2 = 0.83 and 0.66
    // / 2 = 0.33. Position 12 lies past the last page and is taken as 9, so dots 5 to 9 show and
    // the right end keeps its full size.
    const Case cases[] = {{3, 1, 0, {1, 1.3, 1}},
                          {10, 0, 0, {1.3, 1, 1, 1, 0.66, 0}},
                          {10, 4.5, 2, {0.33, 0.83, 1.15, 1.15, 0.83, 0.33}},
                          {10, 12, 5, {0.66, 1, 1, 1, 1.3}}};
    for (const auto& [count, position, first, scales] : cases) {
        const CustomScrollingDotsEffect effect(count, position);
        ASSERT_EQ(effect.first(), first);
        // Guards the indexing below, which counts scales from first: for position 4.5, dots 2 to 7
        // need 7 - 2 + 1 = 6 of them.
        ASSERT_EQ(effect.last() - first + 1, std::ssize(scales));
        for (int dot = first; dot <= effect.last(); ++dot)
            EXPECT_NEAR(effect.scaleOf(dot), scales[dot - first], 1e-9) << position << ' ' << dot;
    }
}

TEST(TabBar, GivesItsScrollBarRoomBelowTheLineOfTheChosenTab) {
    std::vector<Tab> tabs;
    // Twelve labels are to overrun the 400 px of the stage, so that there is something to scroll.
    for (int index = 0; index < 12; ++index)
        tabs.push_back({.label = QString("Kapitel %1").arg(index)});
    Anchor bar;
    Stage stage(
        Column{Anchored{&bar, TabBar{.tabs = tabs, .onChanged = [](int) {}, .scrollable = true}}},
        {400, 300});
    const int x = int(stage.rectOf("Kapitel 0").center().x());
    const int top = int(bar->rectInWindow().top());
    // Above the divider, the thumb rests 4 px thick and 2 px from the edge.
    const int thumb = int(bar->rectInWindow().bottom()) - 1 - 4;
    const QColor primary = stage.root().theme().colors.primary;
    // Sampled near the top edge before any hovering, as the bare colour to compare the thumb's row
    // with.
    const QColor surface = stage.screenshot().pixelColor(x, top + 1);

    // The second round puts the pointer on the thumb, where a bar that grew or moved on hover
    // would run into the line.
    for (const bool hovered : {false, true}) {
        if (hovered)
            stage.pointerMove({double(x), double(thumb)}).settle();
        const QImage shot = stage.screenshot();
        // Counts the rows of the pure primary colour down the middle of the first tab, stopping
        // above the thumb. All 3 must be there; a line partly behind the thumb would give fewer.
        int lineRows = 0;
        for (int y = top; y < thumb; ++y)
            lineRows += shot.pixelColor(x, y) == primary;
        EXPECT_EQ(lineRows, 3) << hovered;
        // The thumb itself must be painted in this row, or the count above would prove nothing.
        EXPECT_NE(shot.pixelColor(x, thumb), surface) << hovered;
    }
}

} // namespace
} // namespace quarn
