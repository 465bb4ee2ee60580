#pragma once

#include "app/models/records/fwd.h"
#include "app/models/ref.h"
#include "core/date_time.h"
#include "ui/theme/icon_data.h"

#include <QColor>

#include <vector>

namespace quarn {

/// `mpa` is a deadline of the multiphase training; `todayNothing` stands in for an empty today.
enum class AppointmentType { drivingLesson, courseLesson, exam, mpa, todayNothing };

/// A deadline is `info` for good. A past course lesson stays `open` until its outcome is known.
enum class AppointmentState { done, open, missed, info };

/// One entry of the learner's calendar, with the record that it was made from.
struct Appointment {
    AppointmentType type = AppointmentType::todayNothing;
    IconData icon;
    QString title;
    QString subtitle;
    QString reservedLabel;
    QString missedLabel;
    DateTime start;
    std::optional<DateTime> end;
    AppointmentState state = AppointmentState::open;
    /// Set where the school's white label gives the entry colours of its own.
    QColor backgroundColor;
    QColor foregroundColor;

    Ref<V2StudentEducationCourseLesson> courseLesson;
    Ref<V2StudentEducationDrivingLesson> drivingLesson;
    Ref<V2StudentExam> exam;
    /// Only the start of a training's period has it.
    Ref<V2StudentMultiphaseTraining> multiphaseTraining;
};

using Appointments = std::vector<Appointment>;

/// All deadlines, lessons and exams, unsorted. `student` may be null; its school decides on colours
/// and on whether course lessons show their end.
Appointments parseAppointments(const Ref<V2Student>& student, const V2StudentEducation& education,
                               bool showReservedLabel, DateTime now);

/// Drops the course lessons that are not the learner's own. With `suggestAlternatives`, each unit
/// that no lesson covers keeps its earliest suggestion.
Appointments applyCourseLessonVisibility(const Appointments& entries,
                                         const V2StudentEducation& education,
                                         bool showAllCourseLessons, bool suggestAlternatives,
                                         DateTime now);

} // namespace quarn
