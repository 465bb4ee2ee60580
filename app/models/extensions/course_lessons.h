#pragma once

#include "app/models/records/fwd.h"

namespace quarn {

/// The lessons of all courses in order, each with `edges.course` pointing at its course. A lesson
/// taken from the result keeps its course alive, so the courses themselves may be dropped.
List<entity::CourseLesson> getCourseLessonsWithCoursePopulated(const List<entity::Course>& courses);

} // namespace quarn
