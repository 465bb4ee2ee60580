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

constexpr std::chrono::days kLoadedAtOnce{30};
/// Below this height of the window the arrows share the row of the tools.
constexpr double kLowestWithTwoRows = 480;

class QuarnCalendarState : public State<QuarnCalendar> {
    void init() override {
        m_source = props().dataSource;
        refresh();
        goToNow();
    }

    Element build() override {
        const bool isWeek = watch(m_controller).mode() == CalendarMode::week;
        const QuarnAppointments& entries = watch(*m_source).appointments();
        const auto language = watch<ApiProvider>().language();
        const bool isGerman = !language || language->id == "de";
        // In a low window the hours keep the room: the arrows join the row of the tools, and
        // the days' header says which day or week it is.
        const bool isLow = windowSize().height() < kLowestWithTwoRows;
        return Column{
            toolRow(isWeek, isLow),
            CalendarLoadFailure{m_source},
            Expanded{
                CalendarView{.controller = &m_controller,
                             .entries = isWeek ? calendarEntries<QuarnAppointmentCardWeek>(entries)
                                               : calendarEntries<QuarnAppointmentCardDay>(entries),
                             .timeSlots = {.minutes = 30,
                                           .height = 50,
                                           .format = isGerman ? "HH:mm" : "h:mm AP"},
                             .showsNavigation = true,
                             .showsHeader = !isLow,
                             .onDaysNeeded = [this](DaySpan days) { load(days); }}},
        };
    }

    Element toolRow(bool isWeek, bool withArrows) {
        const CalendarMode other = isWeek ? CalendarMode::day : CalendarMode::week;
        const Element month =
            TextButton{.label = Row{Text{monthAndYear(m_controller.displayDate().date())},
                                    Icon{Icons::arrowDropDown}},
                       .onTap = [this] { launch(pickCalendarDay(*this, &m_controller)); },
                       .style = TextStyle::titleMedium};
        return Padding{{8, 0},
                       Row{when(withArrows, [&] { return arrows(isWeek); }),
                           Expanded{Align{Alignment::centerLeft, month}},
                           IconButton{Icons::today, intl("Heute"), [this] { goToNow(); }},
                           IconButton{isWeek ? Icons::viewDay : Icons::viewWeek,
                                      isWeek ? intl("Tagesansicht") : intl("Wochenansicht"),
                                      [this, other] { m_controller.setMode(other); }},
                           IconButton{Icons::refresh, intl("Neuladen"), [this] { refresh(); }}}};
    }

    Elements arrows(bool isWeek) {
        return {IconButton{Icons::chevronLeft,
                           isWeek ? intl("Vorherige Woche") : intl("Vorheriger Tag"),
                           [this] { m_controller.turn(-1); }},
                IconButton{Icons::chevronRight,
                           isWeek ? intl("Nächste Woche") : intl("Nächster Tag"),
                           [this] { m_controller.turn(1); }}};
    }

    void goToNow() { m_controller.jumpTo(nowTwoHoursAgo()); }

    void refresh() {
        const DateTime now = DateTime::now();
        launch(m_source->reload({now - kLoadedAtOnce, now + kLoadedAtOnce}));
        // The days in view may lie further away.
        load(m_controller.neededDays());
    }

    void load(DaySpan days) { m_source->requestDays(days.first, days.end); }

    std::shared_ptr<QuarnCalendarDataSource> m_source;
    CalendarController m_controller{CalendarMode::day};
};

} // namespace

StatePtr QuarnCalendar::createState() const {
    return std::make_unique<QuarnCalendarState>();
}

QDateTime nowTwoHoursAgo() {
    const DateTime now = DateTime::now();
    return std::max(now - 2h, DateTime::local(now.localDate())).toQDateTime();
}

} // namespace quarn
