#pragma once

#include "app/models/list.h"
#include "app/models/records/fwd.h"
#include "core/date_time.h"

#include <QColor>

#include <array>

namespace quarn {

/// An entry's colour: green for what is over (for a course lesson: that the learner came to),
/// orange for what is to come, red for a course lesson that the learner missed.
inline constexpr std::array<QRgb, 3> kStaffEntryColors{0xFF34C759, 0xFFFF9500, 0xFFFF3B30};

/// One entry of a staff calendar. It shares exactly one of the four records that it can stand for.
struct QuarnAppointment {
    QString eventName;
    std::optional<QString> subtitle;
    std::optional<QString> locationName;
    /// Both in local time.
    DateTime from;
    DateTime to;
    QColor background;
    Ref<entity::CourseLesson> courseLesson;
    Ref<entity::DrivingLesson> drivingLesson;
    Ref<entity::ExamList> examList;
    Ref<entity::EmployeeTimeEntry> employeeTimeEntry;

    /// That of its record.
    QString id() const;
    /// "08:00 - 09:40"
    QString timesText() const;
};

using QuarnAppointments = QList<QuarnAppointment>;

/// The first moment from `start` on that has the time of day of `end`. Of a lesson's end only the
/// time of day is reliable.
DateTime remapEndToStartDay(DateTime start, DateTime end);

// One entry for each record. Colours say whether it is over by now, and how it went.
QuarnAppointments mapDrivingLessons(const List<entity::DrivingLesson>& lessons);
QuarnAppointments mapCourseLessons(const List<entity::CourseLesson>& lessons);
QuarnAppointments mapExamLists(const List<entity::ExamList>& lists);
QuarnAppointments mapEmployeeTimeEntries(const List<entity::EmployeeTimeEntry>& timeEntries);

} // namespace quarn
