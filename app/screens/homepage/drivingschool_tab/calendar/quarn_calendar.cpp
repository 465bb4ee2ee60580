/*
 * Shows the staff calendar by day or week and keeps it supplied with entries. The state takes its
 * data source once, asks it for a span around today, and then for whichever days the view reports
 * as needed. Entries flow back through the watched source, and the mode of the watched controller
 * decides which card draws them. The tools act on that same controller and source, so a press
 * leads to a rebuild through them rather than through state of its own.
 */
#include "app/screens/homepage/drivingschool_tab/calendar/quarn_calendar.h"

#include "app/models/records/languages.h"
#include "app/provider/api_provider.h"
#include "app/screens/homepage/drivingschool_tab/calendar/appointment_cards.h"
#include "app/screens/homepage/drivingschool_tab/calendar/calendar_data_source.h"
#include "app/screens/homepage/drivingschool_tab/calendar/calendar_load_failure.h"
#include "intl_extractor/intl.h"
#include "ui/calendar/calendar_view.h"
#include "ui/calendar/day_label.h"
#include "ui/controls/buttons.h"
#include "ui/kit.h"

namespace quarn {
namespace {

// Applied on both sides of the present, so one reload spans 60 days.
constexpr std::chrono::days kLoadedAtOnce{30};

class QuarnCalendarState : public State<QuarnCalendar> {
    void init() override {
        // Must come first: refresh() already calls the source.
        m_source = props().dataSource;
        refresh();
        goToNow();
    }

    Element build() override {
        // Watching the controller is what swaps cards, icons and tooltips when the mode changes.
        const bool isWeek = watch(m_controller).mode() == CalendarMode::week;
        const QuarnAppointments& entries = watch(*m_source).appointments();
        const auto language = watch<ApiProvider>().language();
        // While no language is known, times are shown the German way, 14:30 rather than 2:30 PM.
        const bool isGerman = !language || language->id == "de";
        // In a low room the view puts its arrows into the row of the tools, in place of its
        // title: the month button and the days name the date.
        return Column{
            CalendarLoadFailure{m_source},
            Expanded{
                CalendarView{.controller = &m_controller,
                             .entries = isWeek ? calendarEntries<QuarnAppointmentCardWeek>(entries)
                                               : calendarEntries<QuarnAppointmentCardDay>(entries),
                             .timeSlots = {.minutes = 30,
                                           .height = 50,
                                           .format = isGerman ? "HH:mm" : "h:mm AP"},
                             .showsNavigation = true,
                             .tools = tools(isWeek),
                             .onDaysNeeded = [this](DaySpan days) { load(days); }}},
        };
    }

    Elements tools(bool isWeek) {
        // The mode that the switch button leads to. The handler keeps a copy, which is renewed
        // with each build.
        const CalendarMode other = isWeek ? CalendarMode::day : CalendarMode::week;
        const Element month =
            TextButton{.label = Row{Text{.text = monthAndYear(m_controller.displayDate().date()),
                                         .shrinkToFit = true},
                                    Icon{Icons::arrowDropDown}},
                       .onTap = [this] { launch(pickCalendarDay(*this, &m_controller)); },
                       .style = TextStyle::titleMedium};
        return {Expanded{Align{Alignment::centerLeft, month}},
                IconButton{Icons::today, intl("Heute"), [this] { goToNow(); }},
                IconButton{isWeek ? Icons::viewDay : Icons::viewWeek,
                           isWeek ? intl("Tagesansicht") : intl("Wochenansicht"),
                           [this, other] { m_controller.setMode(other); }},
                IconButton{Icons::refresh, intl("Neuladen"), [this] { refresh(); }}};
    }

    void goToNow() { m_controller.jumpTo(nowTwoHoursAgo()); }

    void refresh() {
        const DateTime now = DateTime::now();
        // The span is centred on now, not on the days in view. Someone looking 90 days ahead is
        // outside it, so without the second request a refresh would pass over the very days on
        // screen.
        launch(m_source->reload({now - kLoadedAtOnce, now + kLoadedAtOnce}));
        // The days in view may lie further away.
        load(m_controller.neededDays());
    }

    // Used both by refresh() and by the view as it moves to other days.
    void load(DaySpan days) { m_source->requestDays(days.first, days.end); }

    std::shared_ptr<QuarnCalendarDataSource> m_source;
    // Opens by day. The controller lives in the state, so mode and position outlast a rebuild.
    CalendarController m_controller{CalendarMode::day};
};

} // namespace

StatePtr QuarnCalendar::createState() const {
    return std::make_unique<QuarnCalendarState>();
}

QDateTime nowTwoHoursAgo() {
    const DateTime now = DateTime::now();
    // At 09:40 this gives 07:40. At 01:15 two hours back would be 23:15 of the day before, so the
    // later of the two, today's 00:00, wins and the calendar opens on today.
    return std::max(now - 2h, DateTime::local(now.localDate())).toQDateTime();
}

} // namespace quarn
