#include "app/screens/homepage/drivingschool_tab/appointments/appointment_details.h"

#include "app/screens/homepage/drivingschool_tab/appointments/student_course_lesson_screen.h"
#include "app/screens/homepage/drivingschool_tab/appointments/student_driving_lesson_screen.h"
#include "app/screens/homepage/drivingschool_tab/appointments/student_exam_screen.h"
#include "app/screens/homepage/drivingschool_tab/appointments/student_multiphase_training_screen.h"
#include "ui/kit.h"

namespace quarn {

Element detailScreenOf(const Appointment& entry) {
    if (entry.drivingLesson)
        return StudentDrivingLessonScreen{entry.drivingLesson};
    if (entry.courseLesson)
        return StudentCourseLessonScreen{entry.courseLesson};
    if (entry.exam)
        return StudentExamScreen{entry.exam};
    return when(entry.multiphaseTraining,
                StudentMultiphaseTrainingScreen{entry.multiphaseTraining});
}

} // namespace quarn
