/*
 * Flattens the lessons of several courses into one list. The link to the course is set on the
 * lesson itself before it is added.
 */
#include "app/models/extensions/course_lessons.h"

#include "app/models/records/courses.h"

namespace quarn {

List<entity::CourseLesson>
getCourseLessonsWithCoursePopulated(const List<entity::Course>& courses) {
    List<entity::CourseLesson> lessons;
    for (const auto& course : courses) {
        for (const auto& lesson : course->edges.courseLessons) {
            lesson->edges.course.linkTo(course);
            lessons.append(lesson.keeping(course));
        }
    }
    return lessons;
}

} // namespace quarn
