/*
 * Builds the page of a course lesson from the appointment it is given. Appointments without a
 * lesson, and lessons whose course cannot be found, end in an error screen; otherwise a LessonPage
 * is filled. Feature switches decide on the people rows and the location's picture, and the user's
 * role on the attendance and signature cards.
 */
#include "app/screens/homepage/drivingschool_tab/calendar/legacy_course_lesson_screen.h"

#include "app/models/features.h"
#include "app/models/records/entities.h"
#include "app/provider/api_provider.h"
#include "app/screens/homepage/drivingschool_tab/calendar/course_lesson_attendance_card.h"
#include "app/screens/homepage/drivingschool_tab/calendar/course_lesson_sign_card.h"
#include "app/screens/homepage/drivingschool_tab/calendar/lesson_page.h"
#include "app/screens/homepage/drivingschool_tab/teacher/user_card.h"
#include "app/widgets/page/error_screen.h"
#include "intl_extractor/intl.h"
#include "ui/kit.h"

namespace quarn {
namespace {

// The lesson's own link to a course is enough. Without it the store's courses are searched for a
// lesson with the same id; ids are compared because the two may be separate records of one lesson.
bool hasCourse(const ApiProvider& api, const entity::CourseLesson& lesson) {
    return lesson.edges.course || std::ranges::any_of(api.courses(), [&](const auto& course) {
               return std::ranges::any_of(course->edges.courseLessons,
                                          [&](const auto& own) { return own->id == lesson.id; });
           });
}

// The row of teachers is left out when there are none, while the row with the number of learners
// is there even for 0.
Elements peopleRows(const entity::CourseLesson& lesson) {
    QStringList teachers;
    for (const auto& employee : lesson.edges.employees)
        teachers.append(nameOf(*employee));
    return {when(!teachers.isEmpty(), lessonDetail(Icons::person, teachers.join(", "))),
            lessonDetail(Icons::group,
                         i18nPlural("{amount} Schüler", {{"amount", lesson.studentsAmount}},
                                    lesson.studentsAmount))};
}

} // namespace

Element LegacyCourseLessonScreen::build(Context& context) const {
    const ApiProvider& api = context.watch<ApiProvider>();
    const Ref<entity::CourseLesson>& lesson = appointment.courseLesson;
    // Comes first because hasCourse and the steps after it dereference the lesson.
    if (!lesson)
        return ErrorScreen{"Lesson is null"};
    if (!hasCourse(api, *lesson))
        return ErrorScreen{"Course is null"};
    // An employee sees the attendance and signature cards only from one learner on; with a
    // studentsAmount of 0 both are left out together with their gaps.
    LessonPage page{
        .heading = intl("Kursstunde"),
        .appointment = appointment,
        .details = {when(isShownToUser(api, Features::courseLessonEmployees), peopleRows(*lesson)),
                    mapsButton(context, lesson->edges.location)},
        .participants = when(api.isEmployee() && lesson->studentsAmount > 0,
                             Column{Gap{16}, CourseLessonAttendanceCard{lesson}, Gap{16},
                                    CourseLessonSignCard{lesson}})};
    if (isShownToUser(api, Features::courseLessonLocation))
        addLocationPicture(page.pictures, lesson->edges.location);
    return page;
}

} // namespace quarn
