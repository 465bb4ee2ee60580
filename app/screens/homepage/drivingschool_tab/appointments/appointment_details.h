#pragma once

#include "app/screens/homepage/drivingschool_tab/appointments/appointment.h"
#include "ui/tree/component.h"

namespace quarn {

/// The page with the details of an entry; empty for one that has none.
Element detailScreenOf(const Appointment& entry);

/// Shows the recorded track too, if there is one.
struct StudentDrivingLessonScreen {
    Ref<V2StudentEducationDrivingLesson> lesson;

    Element build(Context& context) const;
};

/// Shows the lesson's topics too, and the code by which the learner signs in to it.
struct StudentCourseLessonScreen {
    Ref<V2StudentEducationCourseLesson> lesson;

    Element build(Context& context) const;
};

struct StudentExamScreen {
    Ref<V2StudentExam> exam;

    Element build(Context& context) const;
};

struct StudentMultiphaseTrainingScreen {
    Ref<V2StudentMultiphaseTraining> training;

    Element build(Context& context) const;
};

} // namespace quarn
