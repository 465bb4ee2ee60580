/*
 * Turns four kinds of records into calendar entries that share one shape. Each map function walks
 * its list, sets title, times and colour, and stores the record in the matching field of the
 * entry, which id() later reads. Lessons and exam lists go through upcoming(), which starts them
 * orange and rebuilds their end from its time of day; the lesson functions then recolour what is
 * already over. Time entries bypass that step and keep their own end.
 */
#include "app/screens/homepage/drivingschool_tab/calendar/quarn_appointment.h"

#include "app/models/extensions/student_name.h"
#include "app/models/records/entities.h"
#include "core/format.h"
#include "intl_extractor/intl.h"
#include "ui/theme/colors.h"

namespace quarn {
namespace {

// The indexes follow the order of kStaffEntryColors, so reordering that array changes what the
// colours mean here.
constexpr QColor kGreen = argb(kStaffEntryColors[0]);
constexpr QColor kOrange = argb(kStaffEntryColors[1]);
constexpr QColor kRed = argb(kStaffEntryColors[2]);

QString titleOf(const entity::DrivingLesson& lesson) {
    QStringList types;
    // Only the first participation names the lesson. With types "Nachtfahrt" and "Autobahn" the
    // title is "Nachtfahrt, Autobahn"; without participations, or with blank types alone, it falls
    // back to "Fahrstunde".
    if (const auto first = lesson.edges.drivingLessonStudents.value(0)) {
        for (const auto& type : first->edges.drivingLessonTypes) {
            if (!type->designation.trimmed().isEmpty())
                types.append(type->designation);
        }
    }
    return types.isEmpty() ? intl("Fahrstunde") : types.join(", ").trimmed();
}

/// "Lena Moser (B 7, 8)"
QString learnerLine(const entity::DrivingLessonStudent& participation) {
    // Dereferences the student, so callers must check for one first, as learnerLines does.
    const QString name = StudentName::name(*participation.edges.student);
    if (participation.numbers.isEmpty())
        return name;
    QStringList numbers;
    for (const qint64 number : participation.numbers)
        numbers.append(QString::number(number));
    // Without a path or its display name the brackets hold the numbers alone, as in "(7, 8)".
    const auto& path = participation.edges.educationPath;
    const QString prefix = path && path->displayName ? *path->displayName + ' ' : QString();
    return name + " (" + prefix + numbers.join(", ") + ')';
}

std::optional<QString> learnerLines(const entity::DrivingLesson& lesson) {
    // Absent participations give no subtitle at all, whereas a list that is present but empty
    // gives an empty one.
    if (lesson.edges.drivingLessonStudents.isAbsent())
        return std::nullopt;
    QStringList lines;
    for (const auto& participation : lesson.edges.drivingLessonStudents) {
        if (participation->edges.student)
            lines.append(learnerLine(*participation));
    }
    return lines.join('\n');
}

QString titleOf(const entity::ExamList& list) {
    if (const auto& type = list.edges.examListType) {
        // The adjective ending is appended to the German designation: "theoretisch" becomes
        // "theoretische Prüfung". Without a German designation the plain word remains.
        for (const auto& designation : type->edges.designations) {
            if (designation->languageID == "de")
                return designation->value + "e Prüfung";
        }
    }
    return "Prüfung";
}

template <class Record>
QuarnAppointment upcoming(const QString& title, const Record& record) {
    // The end is remapped before the conversion to local time, while start and end are still as
    // the record holds them.
    return {.eventName = title,
            .from = record.start.toLocal(),
            .to = remapEndToStartDay(record.start, record.end).toLocal(),
            .background = kOrange};
}

} // namespace

QString QuarnAppointment::id() const {
    if (courseLesson)
        return courseLesson->id;
    if (drivingLesson)
        return drivingLesson->id;
    if (examList)
        return examList->id;
    return employeeTimeEntry ? employeeTimeEntry->id : QString();
}

QString QuarnAppointment::timesText() const {
    return kTimeFormat.format(from.toQDateTime()) + " - " + kTimeFormat.format(to.toQDateTime());
}

DateTime remapEndToStartDay(DateTime start, DateTime end) {
    const QTime from = start.toQDateTime().time();
    // The end is first brought into the same kind of time as the start, UTC or local, since times
    // of day can only be compared within one of them.
    const QTime to = (start.isUtc() ? end.toUtc() : end.toLocal()).toQDateTime().time();
    const std::chrono::seconds length(from.secsTo(to));
    // A negative length means that the end falls after midnight. From 23:30 to 00:15 is -83,700
    // seconds; one day more makes it 2,700, or 45 minutes. Equal times give an entry of no length.
    return start + length + std::chrono::days(length.count() < 0 ? 1 : 0);
}

QuarnAppointments mapDrivingLessons(const List<entity::DrivingLesson>& lessons) {
    QuarnAppointments entries;
    for (const auto& lesson : lessons) {
        QuarnAppointment& entry = entries.emplace_back(upcoming(titleOf(*lesson), *lesson));
        entry.drivingLesson = lesson;
        entry.subtitle = learnerLines(*lesson);
        if (lesson->edges.startLocation)
            entry.locationName = lesson->edges.startLocation->name;
        // Compares with the remapped end in the entry, not with the record's own, whose date may
        // be off.
        if (DateTime::now() > entry.to)
            entry.background = kGreen;
    }
    return entries;
}

QuarnAppointments mapCourseLessons(const List<entity::CourseLesson>& lessons) {
    QuarnAppointments entries;
    for (const auto& lesson : lessons) {
        QuarnAppointment& entry = entries.emplace_back(upcoming(intl("Kursstunde"), *lesson));
        entry.courseLesson = lesson;
        const auto first = lesson->edges.courseLessonStudents.value(0);
        // Attendance counts only once the lesson is over; until then it stays orange. The first
        // participation decides, and a lesson without one turns red as well.
        if (DateTime::now() > entry.to)
            entry.background = first && first->present ? kGreen : kRed;
    }
    return entries;
}

QuarnAppointments mapExamLists(const List<entity::ExamList>& lists) {
    QuarnAppointments entries;
    for (const auto& list : lists)
        entries.emplace_back(upcoming(titleOf(*list), *list)).examList = list;
    return entries;
}

QuarnAppointments mapEmployeeTimeEntries(const List<entity::EmployeeTimeEntry>& timeEntries) {
    QuarnAppointments entries;
    for (const auto& entry : timeEntries) {
        const auto& type = entry->edges.timeEntryType;
        // Start and end are taken as recorded, so an entry may span several days, and it is green
        // whether or not it is over.
        entries.append({.eventName = entry->name.value_or(intl("Zeiteintrag")),
                        .subtitle = type ? std::optional(type->name) : std::nullopt,
                        .from = entry->start.toLocal(),
                        .to = entry->end.toLocal(),
                        .background = kGreen,
                        .employeeTimeEntry = entry});
    }
    return entries;
}

} // namespace quarn
