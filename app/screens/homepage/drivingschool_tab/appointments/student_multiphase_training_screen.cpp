/*
 * Builds the detail page of a training stage, which may not have an appointment yet.
 */
#include "app/screens/homepage/drivingschool_tab/appointments/student_multiphase_training_screen.h"

#include "app/models/records/education.h"
#include "app/screens/homepage/drivingschool_tab/appointments/detail_page.h"
#include "app/screens/homepage/drivingschool_tab/school_time.h"
#include "ui/kit.h"

namespace quarn {

using namespace detail_page;

Element StudentMultiphaseTrainingScreen::build(Context&) const {
    Elements details;
    // The assignment replaces the whole list, so it has to precede the `push_back`. Without an
    // appointment the class is the only row.
    if (const std::optional<DateTime> date = training->appointment)
        details = {iconRow(Icons::event, formatSchoolDay(*date)), timeRow(*date)};
    details.push_back(iconRow(Icons::class_, training->drivingLicenseClass));
    return page(training->description, details);
}

} // namespace quarn
