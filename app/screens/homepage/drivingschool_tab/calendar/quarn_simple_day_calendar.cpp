/*
 * Shows a calendar to look at, with the school's cancellation conditions above it. The view
 * reports the days it needs, the source fetches them, and watching the source brings the new
 * entries and the loading state into the next build. The conditions come from the watched
 * provider.
 */
#include "app/screens/homepage/drivingschool_tab/calendar/quarn_simple_day_calendar.h"

#include "app/models/records/education.h"
#include "app/provider/api_provider.h"
#include "app/screens/homepage/drivingschool_tab/calendar/appointment_cards.h"
#include "app/screens/homepage/drivingschool_tab/calendar/calendar_data_source.h"
#include "app/screens/homepage/drivingschool_tab/calendar/calendar_load_failure.h"
#include "ui/calendar/calendar_view.h"
#include "ui/controls/card.h"
#include "ui/kit.h"

namespace quarn {
namespace {

class QuarnSimpleDayCalendarState : public State<QuarnSimpleDayCalendar> {
    // Nothing is requested here; the first request comes from the view through onDaysNeeded.
    void init() override { m_source = props().dataSource; }

    Element build() override {
        // The result is not used, but the call is needed: it ties this build to the source, from
        // which entries and loading state are read below.
        watch(*m_source);
        return Column{
            cancellationConditions(),
            CalendarLoadFailure{m_source},
            Expanded{CalendarView{
                .controller = &m_controller,
                .entries = calendarEntries<QuarnSimpleAppointmentCard>(m_source->appointments()),
                .modes = {CalendarMode::schedule, CalendarMode::week, CalendarMode::month},
                .isLoading = m_source->isLoading(),
                .onDaysNeeded =
                    [this](DaySpan days) { m_source->requestDays(days.first, days.end); }}},
        };
    }

    Element cancellationConditions() const {
        const auto& education = watch<ApiProvider>().education();
        // Without an education, or without conditions in it, the card takes no part in the column.
        if (!education || !education->cancellationConditionsDrivingLessons)
            return {};
        return Card{.margin = 8,
                    .padding = 12,
                    .child = Text{*education->cancellationConditionsDrivingLessons, {.size = 12}}};
    }

    std::shared_ptr<QuarnCalendarDataSource> m_source;
    // Starts as a schedule, one of the three modes that the view is given above.
    CalendarController m_controller{CalendarMode::schedule, Qt::Sunday};
};

} // namespace

StatePtr QuarnSimpleDayCalendar::createState() const {
    return std::make_unique<QuarnSimpleDayCalendarState>();
}

} // namespace quarn
