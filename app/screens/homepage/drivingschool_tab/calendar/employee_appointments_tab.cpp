/*
 * Shows the calendar of the signed-in employee with a button that opens the appointment search, or
 * an error screen for a user who is no employee.
 */
#include "app/screens/homepage/drivingschool_tab/calendar/employee_appointments_tab.h"

#include "app/models/records/entities.h"
#include "app/navigator/destination.h"
#include "app/provider/api_provider.h"
#include "app/screens/homepage/drivingschool_tab/calendar/calendar_data_source.h"
#include "app/screens/homepage/drivingschool_tab/calendar/quarn_calendar.h"
#include "app/screens/homepage/drivingschool_tab/teacher/teacher_appointment_search.h"
#include "app/widgets/page/error_screen.h"
#include "app/widgets/page/simple_app_bar.h"
#include "intl_extractor/intl.h"
#include "ui/controls/buttons.h"
#include "ui/kit.h"

namespace quarn {

Element EmployeeAppointmentsTab::build(Context& context) const {
    ApiProvider& api = context.watch<ApiProvider>();
    // Has to stay ahead of the next step, which follows the user and the employee without a check
    // of its own.
    if (!api.isEmployee())
        return ErrorScreen{"employee is null"};
    // The data source takes the id by value but the store by reference, so it needs the store to
    // stay alive, not this user record.
    const QString employeeId = api.user()->edges.employee->id;
    return Scaffold{
        .appBar = SimpleAppBar{.title = Text{DestinationProvider::of(context).label},
                               .scrolledUnderElevation = 0},
        .body = QuarnCalendar{std::make_shared<EmployeeCalendarDataSource>(api, employeeId)},
        .floatingButton =
            FloatingButton{
                .icon = Icons::edit,
                .label = intl("Suchen"),
                .onTap = [&context] { context.navigator().push(TeacherAppointmentSearch{}); }},
    };
}

} // namespace quarn
