/*
 * Shows the day calendar of one employee, fed by a data source that `build` makes from the API
 * provider and the employee's id. The bar above it also serves the learner's calendar page. It
 * refreshes by replacing the whole page, which brings a new data source with it, instead of
 * reloading in place.
 */
#include "app/screens/homepage/drivingschool_tab/teacher/teacher_appointment_view.h"

#include "app/models/records/entities.h"
#include "app/provider/api_provider.h"
#include "app/screens/homepage/drivingschool_tab/calendar/calendar_data_source.h"
#include "app/screens/homepage/drivingschool_tab/calendar/quarn_simple_day_calendar.h"
#include "app/screens/homepage/drivingschool_tab/teacher/user_card.h"
#include "app/widgets/page/simple_app_bar.h"
#include "intl_extractor/intl.h"
#include "ui/controls/buttons.h"
#include "ui/kit.h"

namespace quarn {

Element TeacherAppointmentView::build(Context& context) const {
    const auto source =
        std::make_shared<EmployeeCalendarDataSource>(context.of<ApiProvider>(), employee->id);
    return Scaffold{.appBar = personCalendarBar(context, nameOf(*employee), *this),
                    .body = QuarnSimpleDayCalendar{source}};
}

Element personCalendarBar(Context& context, const QString& name, const Element& page) {
    // Holds a copy of `page` but only a reference to `context`, which must therefore still be
    // alive when the button is tapped.
    const auto refresh = [&context, page] {
        context.navigator().pushReplacement(NoForwardAnimationMaterialPageRoute(page));
    };
    return SimpleAppBar{.title = Text{name},
                        .actions = {IconButton{Icons::refresh, intl("Neuladen"), refresh}},
                        .scrolledUnderElevation = 0};
}

} // namespace quarn
