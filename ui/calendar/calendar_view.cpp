/*
 * Frames the calendar: a header with title, arrows and modes, and below it the body for the mode
 * that the controller names. Buttons, the date picker and the bodies write to the controller, and
 * the state, which watches it in `build`, reads day and mode back from there. Entries come the
 * other way: the state tells its owner which days are needed, and what the owner puts in the props
 * goes on to the body.
 */
#include "ui/calendar/calendar_view.h"

#include "intl_extractor/intl.h"
#include "ui/calendar/calendar_modes.h"
#include "ui/calendar/day_label.h"
#include "ui/controls/buttons.h"
#include "ui/controls/calendar_picker.h"
#include "ui/controls/dialog.h"
#include "ui/controls/progress.h"
#include "ui/kit.h"

#include <QLocale>

namespace quarn {
namespace {

// The switch has no default, so that a compiler can warn when a mode is added. `schedule` leaves
// it by `break`, which gives the function a return after the switch for any other value as well.
QString nameOf(CalendarMode mode) {
    switch (mode) {
    case CalendarMode::day: return intl("Tag");
    case CalendarMode::week: return intl("Woche");
    case CalendarMode::month: return intl("Monat");
    case CalendarMode::schedule: break;
    }
    return intl("Termine");
}

/// Below this height the header takes a single row, with a title that fits on one line.
constexpr double kLowestWithFullHeader = 360;

QString titleOf(const CalendarController& controller) {
    const DaySpan days = controller.neededDays();
    if (controller.mode() == CalendarMode::day)
        return spokenDay(days.first);
    // The month and schedule bodies set the controller's day as they scroll, so the title follows
    // that day and not the span of needed days.
    if (controller.mode() != CalendarMode::week)
        return monthAndYear(controller.displayDate().date());
    // `end` is the day after the last one: a week from 10 March has its end on 17 March and is
    // titled up to 16 March.
    return QLocale().toString(days.first, u"d. MMM") + " – " +
           QLocale().toString(days.end.addDays(-1), u"d. MMM yyyy");
}

/// "Mi., 12. März", "9.–15. März", "29.12.–4.1.": the year and the long names give way to the room.
QString shortTitleOf(const CalendarController& controller) {
    const DaySpan days = controller.neededDays();
    if (controller.mode() == CalendarMode::day)
        return shortWeekday(days.first) + ", " + QLocale().toString(days.first, u"d. MMMM");
    if (controller.mode() != CalendarMode::week)
        return monthAndYear(controller.displayDate().date());
    const QDate last = days.end.addDays(-1);
    // Comparing the months without their years is enough, since a week is too short to reach the
    // same month of another year.
    if (days.first.month() == last.month())
        return QLocale().toString(days.first, u"d.") + "–" + QLocale().toString(last, u"d. MMMM");
    return QLocale().toString(days.first, u"d.M.") + "–" + QLocale().toString(last, u"d.M.");
}

class CalendarViewState : public State<CalendarView> {
    Element build() override {
        const DaySpan days = watch(controller()).neededDays();
        // The exchange stores the new span and yields the old one, so a rebuild with the same days
        // tells nobody. The call waits until after layout, so that an owner that changes its state
        // in reply does not do so in the middle of a build.
        if (std::exchange(m_neededDays, days) != days && props().onDaysNeeded)
            afterLayout([this, days] { props().onDaysNeeded(days); });
        return LayoutBuilder{[this](const Constraints& room) -> Element {
            return Column{
                header(room.maxHeight < kLowestWithFullHeader),
                Expanded{Stack{{.expand = true}, body(), when(props().isLoading, loadingBar())}},
            };
        }};
    }

    /// The page's tools above the arrows, the title and the modes; in a low room one row, where
    /// the arrows and the modes join the tools, or the title takes a line and a shorter form.
    Element header(bool isLow) {
        const CalendarView& view = props();
        const bool hasTools = !view.tools.empty();
        const bool withArrows = view.showsNavigation;
        // A full header has the tools, if there are any, above the title row. A low one has
        // exactly one of the two rows: the tools with arrows and modes around them, or, without
        // tools, the title row.
        return Column{
            when(hasTools,
                 [&] {
                     return Padding{{8, 0},
                                    Row{when(isLow && withArrows, [this] { return arrows(); }),
                                        view.tools, when(isLow, [this] { return modes(); })}};
                 }),
            when(!isLow || !hasTools,
                 [&] {
                     return Padding{
                         {8, isLow ? 0.0 : 4.0},
                         Row{withArrows ? Elements{arrows(), titleButton(isLow)} : title(isLow),
                             modes()}};
                 }),
        };
    }

    // Matches the branches of `titleOf` and `shortTitleOf` that return a month with its year.
    bool namesAMonth() const {
        const CalendarMode mode = controller().mode();
        return mode != CalendarMode::day && mode != CalendarMode::week;
    }

    Element title(bool isLow) const {
        return Expanded{
            Padding{{8, 0},
                    Text{.text = isLow ? shortTitleOf(controller()) : titleOf(controller()),
                         .style = TextStyle::titleMedium,
                         // A month, which leaves no hours to make room for, keeps its year on a
                         // second line rather than losing it.
                         .maxLines = !isLow          ? 0
                                     : namesAMonth() ? 2
                                                     : 1,
                         .shrinkToFit = true}}};
    }

    // `turn` is told just the direction, -1 or 1, and the controller decides how far that goes.
    Element arrows() {
        const bool byDay = controller().mode() == CalendarMode::day;
        return Elements{
            IconButton{Icons::chevronLeft, byDay ? intl("Vorheriger Tag") : intl("Vorherige Woche"),
                       [this] { controller().turn(-1); }},
            IconButton{Icons::chevronRight, byDay ? intl("Nächster Tag") : intl("Nächste Woche"),
                       [this] { controller().turn(1); }},
        };
    }

    Element titleButton(bool isLow) {
        // In a full header the day wraps rather than losing its year in a narrow window.
        const QString text = isLow ? shortTitleOf(controller()) : titleOf(controller());
        // `launch` does not wait for the dialog, so the tap returns while it is still open. This
        // state serves as its context.
        return Flexible{
            TextButton{.label = Text{.text = text, .maxLines = isLow ? 1 : 0, .shrinkToFit = isLow},
                       .onTap = [this] { launch(pickCalendarDay(*this, &controller())); },
                       .foreground = colors().onSurface,
                       .style = TextStyle::titleMedium,
                       .tooltip = intl("Datum auswählen")}};
    }

    Elements modes() {
        return each(props().modes, [this](auto mode) { return choice(mode); });
    }

    // An invalid `QColor` leaves the button without colors of its own. The mark moves when the
    // controller's new mode rebuilds the header, not by the tap itself.
    Element choice(CalendarMode mode) {
        const bool isChosen = mode == controller().mode();
        return TextButton{.label = nameOf(mode),
                          .onTap = [this, mode] { controller().setMode(mode); },
                          .color = isChosen ? colors().secondaryContainer : QColor(),
                          .foreground = isChosen ? colors().onSecondaryContainer : QColor(),
                          .height = 32};
    }

    // The bodies copy the entries but share the controller. Day and week have the same body, which
    // takes its number of columns from `neededDays`; the schedule also needs `isLoading`, to hold
    // back its notice that there is nothing to show.
    Element body() const {
        const CalendarView& view = props();
        if (controller().mode() == CalendarMode::schedule)
            return ScheduleList{view.controller, view.entries, view.isLoading};
        if (controller().mode() == CalendarMode::month)
            return MonthList{view.controller, view.entries};
        return TimeGrid{view.controller, view.entries, view.timeSlots};
    }

    // Lies over the body in a stack, so it must let the pointer through for the entries beneath to
    // stay usable.
    Element loadingBar() const {
        const bool onTop = controller().mode() == CalendarMode::schedule;
        return IgnorePointer{.child = Align{onTop ? Alignment::topCenter : Alignment::center,
                                            LinearProgress{.height = 5, .radii = 0}}};
    }

    // The prop defaults to null and is not checked here, so a view needs a controller before it is
    // built.
    CalendarController& controller() const { return *props().controller; }

    // The span that `build` last saw, kept to notice a change.
    DaySpan m_neededDays;
};

} // namespace

StatePtr CalendarView::createState() const {
    return std::make_unique<CalendarViewState>();
}

Task<> pickCalendarDay(Context& context, CalendarController* controller) {
    // These limits lie within the months that `MonthList` offers, January 2000 to December 2100.
    // Picking a day pops the dialog, and the popped value becomes the result of `showDialog`.
    const CalendarPicker picker{
        .selected = controller->displayDate().date(),
        .first = {2000, 1, 1},
        .last = {2100, 1, 1},
        .onPicked = [&navigator = context.rootNavigator()](QDate day) { navigator.pop(day); },
        .autofocus = true};
    const auto day = co_await showDialog<QDate>(
        context, Dialog{.kind = MessageKind::question,
                        .name = intl("Datum auswählen"),
                        .maxWidth = 344,
                        .child = ScrollView{.padding = 8, .child = picker}});
    // A dialog closed without a choice yields no day, and the calendar stays where it is.
    if (day)
        controller->setDay(*day);
}

} // namespace quarn
