/*
 * Puts a `CalendarView` on a stage of a chosen size and checks what a user meets there: which part
 * of a card shows, what Tab and the mouse reach, and how the header copes with little height.
 * Parts are found by their accessible name or text and measured in window coordinates. In each
 * test the controller is created before the stage, so that it outlives the view that points to it.
 */
#include "tests/support/driver/stage.h"
#include "ui/calendar/calendar_view.h"
#include "ui/controls/buttons.h"
#include "ui/kit.h"

#include <gtest/gtest.h>

#include <set>

namespace quarn {
namespace {

using test::Stage;

/// A card whose title keeps below the part of it that is out of view.
Element titledCard(const CardRoom& room) {
    // The group "Karte" spans the whole card and the title lies inside it, so a test can compare
    // the visible part of one with the place of the other. The top padding comes from the room,
    // which lets the title move down as the card's top scrolls away.
    return Semantics{{Role::group, "Karte"},
                     Box{.padding = {0, room.contentTop(20), 0, 0},
                         .child = Column{Text{.text = "Titel", .maxLines = 1}}}};
}

TEST(TimeGrid, KeepsTheTitleOfACardInViewWhileAnyOfTheCardIs) {
    // A lesson from 07:00 to 12:00 on the stage's Wednesday, in 50 px for each half hour.
    const DateTime day = DateTime::local(QDate(2025, 3, 12));
    const CalendarEntries entries{{"lesson", day + 7h, day + 12h, Qt::blue, titledCard}};
    // An hour takes 100 px, so the card is 500 px high. Scrolled to 06:00 it starts 100 px below
    // the top of the grid; at 09:00 its first 200 px are out of view, at 11:00 400 px, and at
    // 10:30 350 px.
    struct Case {
        CalendarMode mode;
        QTime scrolledTo;
    } const cases[]{
        {CalendarMode::week, {6, 0}},
        {CalendarMode::week, {9, 0}},
        {CalendarMode::week, {11, 0}},
        {CalendarMode::day, {10, 30}},
    };
    for (const Case& tried : cases) {
        SCOPED_TRACE(tried.scrolledTo.toString().toStdString());
        CalendarController controller(tried.mode);
        Stage stage(CalendarView{.controller = &controller,
                                 .entries = entries,
                                 .timeSlots = {.minutes = 30, .height = 50}},
                    {900, 500});
        // 10:30 becomes 37,800 s after midnight. Adding seconds gives the wanted time of day
        // because the clocks do not change on this date.
        controller.jumpTo(
            day.toQDateTime().addSecs(tried.scrolledTo.msecsSinceStartOfDay() / 1000));
        stage.settle();

        const QRectF shown = stage.find("Karte").visibleRectInWindow();
        // Stops here if the card is out of view, as comparing the title with an empty rectangle
        // would tell nothing.
        ASSERT_FALSE(shown.isEmpty());
        const QRectF title = stage.rectOf("Titel");
        EXPECT_TRUE(shown.contains(title)) << title.top() << " above " << shown.top();
        // Being somewhere in view is not enough: the title has to sit at the upper edge of the
        // visible part, give or take half a pixel.
        EXPECT_NEAR(title.top(), shown.top(), 0.5);
    }
}

TEST(ScheduleList, ComesToRestWithoutARowCutInHalf) {
    // From the stage's Wednesday on: a day with two entries, then single ones across a month.
    const DateTime day = DateTime::local(QDate(2025, 3, 12));
    CalendarEntries entries;
    // Days after 12 March: the 13th has two entries, and offsets 20, 22 and 23 fall on 1, 3 and 4
    // April.
    for (const int offset : {0, 1, 1, 2, 20, 22, 23}) {
        // The size is read before the entry is added, so the names run from "Termin 0" to "Termin
        // 6". The name is also the entry's id, by which the card is looked up below.
        const QString name = "Termin " + QString::number(entries.size());
        const DateTime start = day + std::chrono::days(offset) + 9h;
        // Captures the name by value, because the card is built after this round of the loop has
        // ended.
        entries.push_back({name, start, start + 1h, Qt::blue, [name](const CardRoom&) {
                               return Semantics{{Role::group, name}, Box{}};
                           }});
    }
    // Tries each height from the first entry's day and from the last one's, where no later entry
    // is left to fill the room.
    for (const int height : {200, 275, 330, 420})
        for (const int from : {0, 23}) {
            SCOPED_TRACE(QString("%1 px from day %2").arg(height).arg(from).toStdString());
            CalendarController controller(CalendarMode::schedule);
            controller.jumpTo((day + std::chrono::days(from)).toQDateTime());
            Stage stage(CalendarView{.controller = &controller, .entries = entries}, {500, height});
            int whole = 0;
            for (const CalendarEntry& entry : entries) {
                if (!stage.sees(entry.id))
                    continue;
                const Node& card = stage.find(entry.id);
                const QRectF shown = card.visibleRectInWindow();
                // A card shows either whole or not at all; a visible part smaller than the card is
                // a row cut in half.
                EXPECT_TRUE(shown.isEmpty() || shown == card.rectInWindow())
                    << qPrintable(entry.id) << " shows " << shown.height() << " of "
                    << card.rectInWindow().height();
                whole += shown.isEmpty() ? 0 : 1;
            }
            // The loop judges only cards that the stage sees, so without this a list that shows
            // none would pass.
            EXPECT_GE(whole, 1);
        }
}

TEST(CalendarView, KeepsRoomForTheHoursAndTheModesWithinReachInALowRoom) {
    // A lesson at nine on the stage's Wednesday, in 50 px for each half hour, shown from nine on.
    const DateTime day = DateTime::local(QDate(2025, 3, 12));
    // The card is a `Pressable` so that Tab can stop at it, and its name tells it from the
    // header's controls.
    const CalendarEntries entries{{"lesson", day + 9h, day + 10h, Qt::blue, [](const CardRoom&) {
                                       return Pressable{.onTap = [] {},
                                                        .accessibility = {.name = "Stunde"},
                                                        .child = Text{"Stunde"}};
                                   }}};
    const std::vector<CalendarMode> modes{CalendarMode::schedule, CalendarMode::week,
                                          CalendarMode::month};
    // The rooms the two kinds of calendar get at 400 × 350 beside the tallest bar: with modes
    // under a page's title, and with arrows and the page's own buttons.
    struct Case {
        const char* name;
        CalendarMode mode;
        bool withTools;
        int height;
        // Names that Tab has to reach. In the cases with tools the order matters as well: the
        // second one is tapped below and has to be the arrow that turns forward.
        QStringList reachable;
    } const cases[]{
        {"week with modes", CalendarMode::week, false, 155, {"Termine", "Woche", "Monat"}},
        {"day with modes", CalendarMode::day, false, 155, {"Termine", "Woche", "Monat"}},
        {"week with tools",
         CalendarMode::week,
         true,
         195,
         {"Vorherige Woche", "Nächste Woche", "Heute"}},
        {"day with tools",
         CalendarMode::day,
         true,
         195,
         {"Vorheriger Tag", "Nächster Tag", "Heute"}},
    };
    for (const Case& tried : cases) {
        SCOPED_TRACE(tried.name);
        CalendarController controller(tried.mode);
        Stage stage(CalendarView{.controller = &controller,
                                 .entries = entries,
                                 .timeSlots = {.minutes = 30, .height = 50},
                                 .modes = tried.withTools ? std::vector<CalendarMode>() : modes,
                                 .showsNavigation = tried.withTools,
                                 .tools = tried.withTools
                                              ? Elements{Expanded{Text{"März 2025"}},
                                                         IconButton{Icons::today, "Heute", [] {}}}
                                              : Elements{}},
                    {328, tried.height});
        // Nine o'clock is 32,400 s after midnight, which puts the start of the lesson at the top
        // of the grid.
        controller.jumpTo(day.toQDateTime().addSecs(9 * 3600));
        stage.settle();

        // What Tab reaches shows whole, and the lesson with 90 px of its hour.
        std::set<QString> reached;
        // Each case names four stops, the lesson included. Twelve presses leave room for others in
        // between, and the set absorbs repeats when the focus comes round again.
        for (int step = 0; step < 12; ++step) {
            stage.press(Qt::Key_Tab).settle();
            // The name is empty when nothing named has the focus; there is then nothing to look up
            // or measure.
            const QString name = stage.focusedName();
            reached.insert(name);
            // The lesson is 100 px high, two half hours of 50, so at most 10 px of it may be
            // hidden.
            if (name == "Stunde")
                EXPECT_GE(stage.find(name).visibleRectInWindow().height(), 90);
            else if (!name.isEmpty())
                EXPECT_EQ(stage.find(name).visibleRectInWindow(), stage.rectOf(name))
                    << qPrintable(name);
        }
        for (const QString& name : tried.reachable + QStringList{"Stunde"})
            EXPECT_TRUE(reached.contains(name)) << qPrintable(name) << " is out of reach by Tab";

        // And by mouse: the modes and the turning act.
        if (tried.withTools) {
            // Read before the tap, since the check is that turning forward moves the start of the
            // needed days to a later date.
            const QDate first = controller.neededDays().first;
            stage.tap(tried.reachable[1]).settle();
            EXPECT_GT(controller.neededDays().first, first);
        } else {
            // These cases start in week or day mode, so month is a real change.
            stage.tap("Monat").settle();
            EXPECT_EQ(controller.mode(), CalendarMode::month);
        }
    }
}

TEST(CalendarView, KeepsTheFocusWhereItsHeaderFoldsIntoOneRow) {
    // The focus rests once on one of the modes and once on a tool, as the header holds both kinds
    // of control.
    struct Case {
        bool withTools;
        QString focused;
    } const cases[]{{false, "Woche"}, {true, "Heute"}};
    for (const Case& tried : cases) {
        SCOPED_TRACE(tried.focused.toStdString());
        CalendarController controller(CalendarMode::week);
        Stage stage(CalendarView{.controller = &controller,
                                 .modes = {CalendarMode::schedule, CalendarMode::week},
                                 .showsNavigation = tried.withTools,
                                 .tools = tried.withTools
                                              ? Elements{IconButton{Icons::today, "Heute", [] {}}}
                                              : Elements{}},
                    {328, 500});
        stage.settle();
        // Ends at the wanted control or after eight presses; the assertion that follows tells the
        // two apart.
        for (int step = 0; step < 8 && stage.focusedName() != tried.focused; ++step)
            stage.press(Qt::Key_Tab).settle();
        ASSERT_EQ(stage.focusedName(), tried.focused);
        // Goes from tall to low and back, so the focus has to survive both changes of the header's
        // layout. It would be lost if the focused control were replaced by a new one.
        stage.resize(328, 160).settle();
        EXPECT_EQ(stage.focusedName(), tried.focused);
        stage.resize(328, 500).settle();
        EXPECT_EQ(stage.focusedName(), tried.focused);
    }
}

TEST(CalendarView, KeepsItsFullHeaderInATallRoom) {
    // With weeks that begin on Sunday, the one around Wednesday 12 March runs from the 9th to the
    // 15th, which is the range expected in the title.
    CalendarController controller(CalendarMode::week, Qt::Sunday);
    controller.jumpTo(DateTime::local(QDate(2025, 3, 12)).toQDateTime());
    Stage stage(CalendarView{.controller = &controller,
                             .modes = {CalendarMode::schedule, CalendarMode::week}},
                {1208, 600});
    stage.settle();
    EXPECT_TRUE(stage.sees("9. März – 15. März 2025"));
    EXPECT_TRUE(stage.sees("Mi.")) << "the weekday above the disc of its number";
}

} // namespace
} // namespace quarn
