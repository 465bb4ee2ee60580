/*
 * Builds the detail page of a driving lesson: day and times first, then staff, vehicles and place
 * as far as their features are enabled, and below them the track and the cancellation conditions.
 */
#include "app/screens/homepage/drivingschool_tab/appointments/student_driving_lesson_screen.h"

#include "app/models/features.h"
#include "app/models/records/education.h"
#include "app/provider/api_provider.h"
#include "app/screens/homepage/drivingschool_tab/appointments/detail_page.h"
#include "app/screens/homepage/drivingschool_tab/appointments/lesson_track.h"
#include "app/screens/homepage/drivingschool_tab/school_time.h"
#include "intl_extractor/intl.h"
#include "ui/kit.h"

namespace quarn {

using namespace detail_page;

Element StudentDrivingLessonScreen::build(Context& context) const {
    const ApiProvider& api = context.watch<ApiProvider>();
    const QString times = formatSchoolTime(lesson->start) + " - " + formatSchoolTime(lesson->end);
    // Added to the instructors of a lesson that has not begun. The comparison is made at each
    // build and is strict: at 9:59 a lesson starting at 10:00 has the suffix, at 10:00 sharp it
    // has none.
    const QString expected =
        lesson->start > DateTime::now() ? intl(" (Voraussichtlich)") : QString();
    // The track id is optional, so the map is made in a lambda, past the check that there is an
    // id.
    return page(
        lesson->description,
        {iconRow(Icons::calendarToday, formatSchoolDay(lesson->start)),
         iconRow(Icons::schedule, times),
         when(api.isFeatureEnabled(Features::drivingLessonEmployees),
              instructorsRow(lesson->employees, expected)),
         when(api.isFeatureEnabled(Features::drivingLessonVehicles), vehiclesRow(lesson->vehicles)),
         when(api.isFeatureEnabled(Features::drivingLessonLocation),
              locationRow(lesson->startLocation))},
        {when(lesson->trackID && api.isFeatureEnabled(Features::drivingLessonTrack),
              [&] { return LessonTrack{*lesson->trackID}; }),
         cancellationConditions(api, &V2StudentEducation::cancellationConditionsDrivingLessons)});
}

} // namespace quarn
