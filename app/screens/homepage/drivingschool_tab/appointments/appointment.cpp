/*
 * Turns a learner's education record into one flat list of appointments and filters it for
 * display. Parsing first collects deadlines, driving lessons, course lessons and exams, then goes
 * over all of them to set colours and state. Which of the lesson or exam references an entry holds
 * tells the later steps its kind. Time is passed in rather than read, so use the same moment for
 * parsing and filtering, or states and suggestions may disagree.
 */
#include "app/screens/homepage/drivingschool_tab/appointments/appointment.h"

#include "app/models/extensions/color_texts.h"
#include "app/models/extensions/education.h"
#include "app/models/features.h"
#include "app/models/records/education.h"
#include "app/models/records/profile.h"
#include "app/screens/homepage/drivingschool_tab/school_time.h"
#include "app/widgets/records/exam_model_info.h"
#include "intl_extractor/intl.h"
#include "ui/theme/icons.h"

#include <QSet>

#include <algorithm>

namespace quarn {
namespace {

using namespace V2StudentEducationCourseLessonMissed;

// A class that is not in the table gives an empty icon.
IconData iconOfClass(const QString& licenseClass) {
    const ExamModelAdditionalInfo* info = examModelInfo().find(licenseClass);
    return info ? info->icon : IconData{};
}

// A single unit is named by its description, several by their abbreviations. Units "B" and "A"
// give "Kurs (A, B)", no unit gives just "Kurs", and a description such as "Grundkurs" stays alone
// because it already contains the word.
QString titleOf(const V2StudentEducationCourseLesson& lesson, const V2StudentEducation& education) {
    const auto units = coveredUnits(education, lesson);
    QStringList abbreviations;
    for (const auto& unit : units)
        abbreviations.append(unit->abbreviation);
    // Sorted so that the title does not depend on the order of the units.
    abbreviations.sort();

    const QString course = intl("Kurs");
    const QString subject = units.size() == 1 ? units[0]->description : abbreviations.join(", ");
    if (subject.isEmpty())
        return course;
    return subject.contains(course, Qt::CaseInsensitive) ? subject : course + " (" + subject + ")";
}

// The prefix is added only if the description does not already speak of a drive: "Nachtfahrt"
// stays as it is, while "Autobahn" becomes "Fahrlektion (Autobahn)".
QString titleOf(const V2StudentEducationDrivingLesson& lesson) {
    for (const char* word : {"fahrlektion", "fahrstunde", "fahrt"}) {
        if (lesson.description.contains(word, Qt::CaseInsensitive))
            return lesson.description;
    }
    return intl("Fahrlektion") + " (" + lesson.description + ")";
}

// Deadlines get the state info, which stateAt leaves alone, so they never turn into done or
// missed.
Appointment deadline(const V2StudentMultiphaseTraining& training, const QString& subtitle,
                     DateTime date) {
    return {.type = AppointmentType::mpa,
            .icon = iconOfClass(training.drivingLicenseClass),
            .title = training.description,
            .subtitle = subtitle,
            .start = date,
            .state = AppointmentState::info};
}

Appointment entryOf(const Ref<V2StudentEducationDrivingLesson>& lesson) {
    // A lesson that names no licence class gets the icon of class B.
    return {.type = AppointmentType::drivingLesson,
            .icon = iconOfClass(lesson->drivingLicenseClass.value_or("B")),
            .title = titleOf(*lesson),
            .start = lesson->start,
            .end = lesson->end,
            .drivingLesson = lesson};
}

Appointment entryOf(const Ref<V2StudentExam>& exam) {
    QString title = intl("Prüfung") + " " + exam->type;
    if (!exam->drivingLicenseClasses.isEmpty())
        title += " (" + exam->drivingLicenseClasses.join(", ") + ")";
    return {.type = AppointmentType::exam,
            .icon = exam->type == "theoretical" ? Icons::monitor : Icons::assignment,
            .title = title,
            .start = exam->start,
            .exam = exam};
}

// Picks between the colour of the single lesson or exam and the scheme's default for its kind.
// Deadlines have neither and end up with an invalid QColor, which stands for no colour.
void applyColors(Appointment& entry, const V2WhiteLabelAppointmentsColorScheme& scheme) {
    std::optional<QString> own, ownForeground, byKind;
    if (entry.courseLesson) {
        own = entry.courseLesson->backgroundColor;
        ownForeground = entry.courseLesson->foregroundColor;
        byKind = scheme.defaultCourseLessonColor;
    } else if (entry.drivingLesson) {
        own = entry.drivingLesson->backgroundColor;
        ownForeground = entry.drivingLesson->foregroundColor;
        byKind = scheme.defaultDrivingLessonColor;
    } else if (entry.exam) {
        own = entry.exam->backgroundColor;
        if (entry.exam->type == "Theorie")
            byKind = scheme.defaultTheoreticalExamColor;
        else if (entry.exam->type == "Praxis")
            byKind = scheme.defaultPracticalExamColor;
    }
    // The scheme must allow own colours and the entry must have one. An own colour that cannot be
    // parsed gives no colour; it does not fall back to the default.
    const bool usesOwn = own && scheme.useLessonSpecificColors;
    entry.backgroundColor = parseColor(usesOwn ? own : byKind).value_or(QColor());
    // The foreground belongs to the own background, so it is not combined with a default one.
    if (usesOwn)
        entry.foregroundColor = parseColor(ownForeground).value_or(QColor());
}

AppointmentState stateAt(DateTime now, const Appointment& entry) {
    // An entry is past only after its end, or after its start if it has none. A lesson from 10:00
    // to 11:00 still keeps its state at 11:00 sharp.
    if (entry.state == AppointmentState::info || entry.end.value_or(entry.start) >= now)
        return entry.state;
    // Driving lessons and exams count as done simply by being over. A course lesson needs its done
    // mark, and without it is either missed or still open.
    if (!entry.courseLesson || entry.courseLesson->done)
        return AppointmentState::done;
    return isMissed(*entry.courseLesson, now) ? AppointmentState::missed : AppointmentState::open;
}

/// The earliest suggestion for each unit that is not covered; one that serves several comes once.
Appointments suggestionsFor(const Appointments& entries, const V2StudentEducation& education,
                            DateTime now) {
    // Gathered over all entries before anything is picked, as a later entry may cover a unit for
    // which an earlier one is suggested.
    QList<qint64> covered;
    Appointments suggested;
    for (const Appointment& entry : entries) {
        if (entry.courseLesson && isCovered(*entry.courseLesson, now))
            covered += entry.courseLesson->curriculaIDs;
        if (entry.courseLesson && isSuggested(*entry.courseLesson))
            suggested.push_back(entry);
    }
    // With the earliest first, the search below can stop at its first hit. Entries with the same
    // start keep their order.
    std::ranges::stable_sort(suggested, {}, &Appointment::start);

    Appointments picks;
    QSet<QString> picked;
    for (const auto& unit : education.curricula) {
        const auto first = std::ranges::find_if(suggested, [&](const Appointment& entry) {
            return entry.courseLesson->curriculaIDs.contains(unit->id);
        });
        // The end must be ruled out before the iterator is read below.
        if (first == suggested.end() || covered.contains(unit->id))
            continue;
        const V2StudentEducationCourseLesson& lesson = *first->courseLesson;
        // One lesson can be the earliest for several units. If it serves units 1 and 2, it is
        // found twice but its key lets it in once. Lessons alike in designation, start and
        // description count as the same.
        const QString key =
            lesson.designation + "|" + lesson.start.toIso8601() + "|" + lesson.description;
        if (!picked.contains(key))
            picks.push_back(*first);
        picked.insert(key);
    }
    return picks;
}

} // namespace

// The result is grouped by kind and not sorted by time.
Appointments parseAppointments(const Ref<V2Student>& student, const V2StudentEducation& education,
                               bool showReservedLabel, DateTime now) {
    Appointments entries;
    for (const auto& training : education.multiphaseTrainings) {
        if (training->start) {
            entries.push_back(deadline(*training, "Frist Beginn", *training->start));
            entries.back().multiphaseTraining = training;
        }
    }
    for (const auto& training : education.multiphaseTrainings) {
        if (training->end)
            entries.push_back(deadline(*training, "Frist Ende", *training->end));
    }
    for (const auto& lesson : education.drivingLessons)
        entries.push_back(entryOf(lesson));

    const bool showsEnds = Features::courseLessonEndTime.isEnabledFor(student);
    for (const auto& lesson : education.courseLessons) {
        // An end that carries only a date is left out, as is any end while the feature is off.
        // stateAt then judges the lesson by its start.
        const bool hasEnd = showsEnds && lesson->end && hasTimeOfDay(*lesson->end);
        entries.push_back(
            {.type = AppointmentType::courseLesson,
             .icon = Icons::book,
             .title = titleOf(*lesson, education),
             .reservedLabel = showReservedLabel && isReserved(*lesson) ? intl("Reserviert") : "",
             .missedLabel = isMissed(*lesson, now) ? intl("Verpasst") : "",
             .start = lesson->start,
             .end = hasEnd ? lesson->end : std::nullopt,
             .courseLesson = lesson});
    }
    for (const auto& exam : education.exams)
        entries.push_back(entryOf(exam));

    // Without a student or a white label the entries keep their default colours.
    const auto whiteLabel = student ? student->drivingSchool->whiteLabel : Ref<V2WhiteLabel>();
    for (Appointment& entry : entries) {
        if (whiteLabel)
            applyColors(entry, *whiteLabel->appointmentsColorScheme);
        // Comes last, since it needs the entry's final end and the state it was created with.
        entry.state = stateAt(now, entry);
    }
    return entries;
}

Appointments applyCourseLessonVisibility(const Appointments& entries,
                                         const V2StudentEducation& education,
                                         bool showAllCourseLessons, bool suggestAlternatives,
                                         DateTime now) {
    // Returns the entries untouched, in the order they came in. Only the filtered list below is
    // sorted.
    if (showAllCourseLessons)
        return entries;
    Appointments visible =
        suggestAlternatives ? suggestionsFor(entries, education, now) : Appointments();
    // Hides course lessons that are neither reserved nor done. Everything that is not a course
    // lesson stays.
    std::ranges::copy_if(entries, std::back_inserter(visible), [](const Appointment& entry) {
        return !entry.courseLesson || isReservedOrDone(*entry.courseLesson);
    });
    // Suggestions were put in first, and the stable sort keeps them ahead of other entries that
    // start at the same time.
    std::ranges::stable_sort(visible, {}, &Appointment::start);
    return visible;
}

} // namespace quarn
