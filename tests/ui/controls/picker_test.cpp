/*
 * Opens the date and time pickers over a plain page, drives them by taps, keys and typed text, and
 * compares what they yield in the end. `showDatePicker` and `showTimePicker` hand back a task
 * while the picker is still open, so a test acts on the picker first and passes the task to
 * `await` last. Controls are found by their German names, and days by weekday and full date.
 */
#include "tests/support/driver/stage.h"
#include "tests/support/waiting.h"
#include "ui/basic/text.h"
#include "ui/controls/buttons.h"
#include "ui/controls/date_picker.h"
#include "ui/controls/time_picker.h"
#include "ui/kit.h"

#include <gtest/gtest.h>

namespace quarn {
namespace {

using test::await;
using test::Stage;

TEST(DatePicker, StartsWeeksOnMondayAndStaysInItsRange) {
    Stage stage(Text{"Page"}, {800, 700});
    // 1 June 2026 is a Monday, so it shares a row with the 7th and their x tells which day leads
    // the week. With 10 June as `last`, the 11th still shows but is disabled, and so is the step
    // to July.
    const auto picked =
        showDatePicker(stage.context(), {.initial = {2026, 5, 20}, .last = {2026, 6, 10}});
    stage.tap("Nächster Monat");
    EXPECT_LT(stage.rectOf("Montag, 1. Juni 2026").x(), stage.rectOf("Sonntag, 7. Juni 2026").x());
    EXPECT_FALSE(stage.control("Donnerstag, 11. Juni 2026").enabled);
    EXPECT_FALSE(stage.control("Nächster Monat").enabled);
    stage.tap("Dienstag, 9. Juni 2026").tap("OK");
    EXPECT_EQ(await(picked), QDate(2026, 6, 9));
}

TEST(DatePicker, MovesByKeysAcrossMonthsAndByTheListOfYears) {
    Stage stage(Text{"Page"}, {800, 700});
    const auto picked = showDatePicker(stage.context(), {.initial = {2024, 2, 29}});
    // 29 February does not exist in 2025, so choosing that year falls back to the 28th. Right then
    // leads to 1 March, and Down a week further to the 8th.
    stage.tap("Februar 2024").tap("2025");
    stage.press(Qt::Key_Right).press(Qt::Key_Down).press(Qt::Key_Space).tap("OK");
    EXPECT_EQ(await(picked), QDate(2025, 3, 8));
}

TEST(DatePicker, ScrollsTheDayThatTheKeysMoveToIntoViewInASmallWindow) {
    // Opened by a click, so that its focus is unmarked until the first key.
    std::optional<Task<std::optional<QDate>>> opened;
    Stage stage(Builder{[&opened](Context& context) {
                    return TextButton{.label = "Datum", .onTap = [&opened, &context] {
                                          opened =
                                              showDatePicker(context, {.initial = {2026, 3, 2}});
                                      }};
                }},
                {400, 350});
    stage.tap("Datum");
    ASSERT_TRUE(opened);
    const auto picked = std::move(*opened);
    const auto isWhollyShown = [&stage] {
        const Node* day = stage.root().focus().focused();
        // Nothing may clip the day, and it must lie inside the window. Without a focused node the
        // answer is false.
        return day && day->visibleRectInWindow() == day->rectInWindow() &&
               stage.root().rect().contains(day->rectInWindow().toRect());
    };
    stage.waitFor("Montag, 2. März 2026");
    EXPECT_FALSE(stage.root().focus().showsFocus());
    // Four weeks on from 2 March is 30 March. The Ups below go back to the 2nd, so the view must
    // follow both ways.
    for (int week = 0; week < 4; ++week) {
        stage.press(Qt::Key_Down);
        EXPECT_TRUE(isWhollyShown()) << stage.focusedName().toStdString();
    }
    EXPECT_EQ(stage.focusedName(), "Montag, 30. März 2026");
    EXPECT_TRUE(stage.root().focus().showsFocus());
    for (int week = 0; week < 4; ++week)
        stage.press(Qt::Key_Up);
    EXPECT_TRUE(isWhollyShown());
    stage.press(Qt::Key_Space).tap("OK");
    EXPECT_EQ(await(picked), QDate(2026, 3, 2));
}

TEST(DatePicker, AcceptsOnlyATypedDayThatExistsInTheRange) {
    Stage stage(Text{"Page"});
    const auto picked =
        showDatePicker(stage.context(), {.last = {2026, 1, 1}, .startsWithInput = true});
    // 30 February is no date at all, while 2 January 2026 lies one day past `last`. Each refusal
    // leaves the picker open for the next entry.
    EXPECT_TRUE(stage.enter("Datum eingeben", "30.02.2008").tap("OK").sees("Ungültiges Format"));
    EXPECT_TRUE(
        stage.enter("Datum eingeben", "2.1.2026").tap("OK").sees("Außerhalb des Zeitraums"));
    stage.enter("Datum eingeben", "3.2.2008").press(Qt::Key_Return);
    EXPECT_EQ(await(picked), QDate(2008, 2, 3));
}

TEST(TimePicker, TakesFourDigitsAndRefusesAnHourThatDoesNotExist) {
    Stage stage(Text{"Page"});
    const auto picked = showTimePicker(stage.context(), {8, 0});
    // 2 can begin an hour, 7 would make 27 and is dropped, and 1 makes 21. That fills the field,
    // so 4 and 5 land in the minutes without a Tab.
    stage.waitFor("Stunde").settle().type("2").type("7").type("1").type("4").type("5").press(
        Qt::Key_Return);
    EXPECT_EQ(await(picked), QTime(21, 45));
}

TEST(TimePicker, UndoAndRedoStayInTheFieldTheyActOn) {
    const QKeySequence redos[] = {Qt::CTRL | Qt::Key_Y, Qt::CTRL | Qt::SHIFT | Qt::Key_Z};
    for (const QKeySequence& redo : redos) {
        SCOPED_TRACE(redo.toString().toStdString());
        Stage stage(Text{"Page"});
        const auto picked = showTimePicker(stage.context(), {14, 30});
        // The 0 takes the place of the 14. A single digit does not fill the field, so the focus
        // stays there for the undo.
        stage.waitFor("Stunde").settle().type("0");
        ASSERT_EQ(stage.focusedName(), "Stunde");
        // Undo brings back the two digits that the field opened with, which typing them would
        // have moved on from.
        stage.press(Qt::CTRL | Qt::Key_Z).settle();
        EXPECT_EQ(stage.control("Stunde").value, "14");
        EXPECT_EQ(stage.focusedName(), "Stunde");
        stage.press(redo[0]).settle();
        EXPECT_EQ(stage.control("Stunde").value, "0");
        EXPECT_EQ(stage.focusedName(), "Stunde");

        // Typing that fills the field still moves on.
        stage.type("9");
        EXPECT_EQ(stage.focusedName(), "Minute");
        stage.press(Qt::Key_Return);
        EXPECT_EQ(await(picked), QTime(9, 30));
    }
}

TEST(TimePicker, IsSetOnTheDialAndYieldsNothingWhenCancelled) {
    Stage stage(Text{"Page"}, {800, 700});
    const auto picked = showTimePicker(stage.context(), {8, 0});
    const QPointF center(400, stage.waitFor("Stunde").settle().rectOf("Stunde").bottom() + 12 + 24 +
                                  128);
    // The first tap, right of the centre, sets hour 15, and the second, below it, minute 30. The
    // dial must therefore change from hours to minutes between the two.
    stage.tapAt(center + QPointF(66, 0)).tapAt(center + QPointF(0, 104)).tap("OK");
    EXPECT_EQ(await(picked), QTime(15, 30));

    const auto cancelled = showTimePicker(stage.context(), {8, 0});
    stage.tap("Abbrechen");
    EXPECT_EQ(await(cancelled), std::nullopt);
}

} // namespace
} // namespace quarn
