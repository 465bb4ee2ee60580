/*
 * Builds the detail page of an exam, with day, time and licence classes in any case and staff,
 * vehicles and place only if their features are enabled.
 */
#include "app/screens/homepage/drivingschool_tab/appointments/student_exam_screen.h"

#include "app/models/features.h"
#include "app/models/records/education.h"
#include "app/provider/api_provider.h"
#include "app/screens/homepage/drivingschool_tab/appointments/detail_page.h"
#include "app/screens/homepage/drivingschool_tab/school_time.h"
#include "intl_extractor/intl.h"
#include "ui/kit.h"

namespace quarn {

using namespace detail_page;

Element StudentExamScreen::build(Context& context) const {
    const ApiProvider& api = context.watch<ApiProvider>();
    // Only the exact text "Theorie" makes a theory exam; any other type, an empty one included, is
    // headed as a practical one. The text is compared with data, so unlike the titles it must not
    // be translated.
    return page(
        exam->type == "Theorie" ? intl("Theoretische Prüfung") : intl("Praktische Prüfung"),
        {iconRow(Icons::calendarToday, formatSchoolDay(exam->start)), timeRow(exam->start),
         iconRow(Icons::class_, exam->drivingLicenseClasses.join(", ")),
         when(api.isFeatureEnabled(Features::examEmployees), instructorsRow(exam->employees)),
         when(api.isFeatureEnabled(Features::examVehicles), vehiclesRow(exam->vehicles)),
         when(api.isFeatureEnabled(Features::examLocation), locationRow(exam->location))},
        {cancellationConditions(api, &V2StudentEducation::cancellationConditionsExams)});
}

} // namespace quarn
