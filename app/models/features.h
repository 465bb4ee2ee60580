#pragma once

#include "app/models/records/fwd.h"

namespace quarn {

/// Whom a feature switch is meant for.
enum class MappedFeatureRestriction { student, employee };

/// A part of the app that a driving school can switch on by listing its path. Paths are compared
/// whole: a listed path switches on neither its parent nor its children.
struct MappedFeature {
    const char* path;
    /// Without one the switch is for every user.
    std::optional<MappedFeatureRestriction> restriction = MappedFeatureRestriction::student;

    /// Switches come with the learner's profile, so all are off without one and those for staff
    /// are never on.
    bool isEnabledFor(const Ref<V2Student>& student) const;
};

namespace Features {

// clang-format off
inline constexpr MappedFeature
    drivingSchoolTab{"/driving_school_tab", std::nullopt},
    studentTab{"/driving_school_tab/students"},
    studentMessages{"/driving_school_tab/students/messages"},
    studentAppointments{"/driving_school_tab/students/appointments"},
    employeeAppointments{"/driving_school_tab/employees/appointments", MappedFeatureRestriction::employee},

    courseLessonAlternatives{"/driving_school_tab/students/appointments/course_lessons/show_alternative_appointments"},
    courseLessonEmployees{"/driving_school_tab/students/appointments/course_lessons/show_employees"},
    courseLessonLocation{"/driving_school_tab/students/appointments/course_lessons/show_location"},
    courseLessonEndTime{"/driving_school_tab/students/appointments/course_lessons/show_end_time"},
    courseLessonTopics{"/driving_school_tab/students/appointments/course_lessons/show_topics"},

    drivingLessonEmployees{"/driving_school_tab/students/appointments/driving_lessons/show_employees"},
    drivingLessonLocation{"/driving_school_tab/students/appointments/driving_lessons/show_location"},
    drivingLessonVehicles{"/driving_school_tab/students/appointments/driving_lessons/show_vehicles"},
    drivingLessonTrack{"/driving_school_tab/students/appointments/driving_lessons/show_track"},

    examEmployees{"/driving_school_tab/students/appointments/exams/show_employees"},
    examVehicles{"/driving_school_tab/students/appointments/exams/show_vehicles"},
    examLocation{"/driving_school_tab/students/appointments/exams/show_location"},

    drivingSchoolFeedback{"/feedback/driving_school"},
    drivingLessonFeedback{"/feedback/driving_lesson"},
    courseLessonFeedback{"/feedback/course_lesson"},
    appReviewDialog{"/quarn_app_feedback/review_dialog"},
    appFeedbackDialog{"/quarn_app_feedback/feedback_dialog"},

    logbook{"/logbook"},
    logbookAdvancedCompanions{"/logbook/advanced_companions"},

    questionHints{"/question_view/hints", std::nullopt},
    questionExplanations{"/question_view/explanations", std::nullopt};
// clang-format on

} // namespace Features

} // namespace quarn
