#include "app/screens/homepage/drivingschool_tab/appointments/appointment_details.h"

#include "app/models/extensions/education.h"
#include "app/models/features.h"
#include "app/models/records/education.h"
#include "app/models/records/profile.h"
#include "app/provider/api_provider.h"
#include "app/screens/homepage/drivingschool_tab/appointments/lesson_track.h"
#include "app/screens/homepage/drivingschool_tab/missing_data.h"
#include "app/screens/homepage/drivingschool_tab/school_time.h"
#include "app/screens/homepage/drivingschool_tab/tabs/curriculum_screen.h"
#include "app/screens/homepage/drivingschool_tab/ticket/identity_code.h"
#include "app/widgets/page/simple_app_bar.h"
#include "intl_extractor/intl.h"
#include "ui/controls/simple_card.h"
#include "ui/kit.h"

namespace quarn {
namespace {

using namespace V2StudentEducationCourseLessonMissed;

Element iconRow(IconData icon, const QString& text) {
    return Row{{.spacing = 8, .cross = Cross::start},
               Icon{icon},
               Expanded{Text{text, TextStyle::titleMedium}}};
}

Element timeRow(DateTime time) {
    return when(hasTimeOfDay(time), iconRow(Icons::schedule, formatSchoolTime(time)));
}

Element instructorsRow(const List<V2StudentEducationEmployee>& employees,
                       const QString& suffix = {}) {
    QStringList names;
    for (const auto& employee : employees)
        names.append(employee->firstname + " " + employee->surname);
    return when(!names.isEmpty(), iconRow(Icons::person, names.join(", ") + suffix));
}

Element vehiclesRow(const List<V2StudentEducationVehicle>& vehicles) {
    QStringList names;
    for (const auto& vehicle : vehicles) {
        const std::optional<QString>& plate = vehicle->licensePlate;
        names.append(plate ? vehicle->name + " (" + *plate + ")" : vehicle->name);
    }
    return when(!names.isEmpty(), iconRow(Icons::directionsCar, names.join(", ")));
}

Element locationRow(const Ref<V2Location>& location) {
    return when(location, [&] { return iconRow(Icons::place, location->name); });
}

Element cancellationConditions(const ApiProvider& api,
                               std::optional<QString> V2StudentEducation::* conditions) {
    if (!api.education() || !(*api.education().*conditions))
        return {};
    return Text{*(*api.education().*conditions), {.color = Colors::grey}, TextAlign::center};
}

Element topicsCard(const QString& title, const Elements& topics) {
    return when(!topics.empty(),
                SimpleCard{.title = title, .child = Column{{.spacing = 8}, topics}});
}

Element detailPage(const QString& title, const Elements& details, const Elements& below = {}) {
    const SimpleCard card{.title = intl("Details"), .child = Column{{.spacing = 8}, details}};
    return Scaffold{
        .appBar = SimpleAppBar{.title = Text{title}},
        .body = ScrollView{.padding = 16, .child = MaxWidth{Column{{.spacing = 16}, card, below}}}};
}

} // namespace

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

Element StudentDrivingLessonScreen::build(Context& context) const {
    const ApiProvider& api = context.watch<ApiProvider>();
    const QString times = formatSchoolTime(lesson->start) + " - " + formatSchoolTime(lesson->end);
    const QString expected =
        lesson->start > DateTime::now() ? intl(" (Voraussichtlich)") : QString();
    return detailPage(
        lesson->description,
        {iconRow(Icons::calendarToday, formatSchoolDay(lesson->start)),
         iconRow(Icons::schedule, times),
         when(api.isFeatureEnabled(Features::drivingLessonEmployees),
              instructorsRow(lesson->employees, expected)),
         when(api.isFeatureEnabled(Features::drivingLessonVehicles), vehiclesRow(lesson->vehicles)),
         when(api.isFeatureEnabled(Features::drivingLessonLocation),
              locationRow(lesson->startLocation))},
        {when(lesson->trackID && api.isFeatureEnabled(Features::drivingLessonTrack),
              [&] { return LessonTrack{*lesson->trackID}; }),
         cancellationConditions(api, &V2StudentEducation::cancellationConditionsDrivingLessons)});
}

Element StudentCourseLessonScreen::build(Context& context) const {
    const ApiProvider& api = context.watch<ApiProvider>();
    if (const Element error = missingEducationScreen(api))
        return error;

    const bool showsTopics = api.isFeatureEnabled(Features::courseLessonTopics);
    Elements unitRows, allTopics, unitCards;
    for (const auto& unit : coveredUnits(*api.education(), *lesson)) {
        const Elements topics = topicCardsOf(api, *unit);
        allTopics.insert(allTopics.end(), topics.begin(), topics.end());
        unitRows.push_back(
            iconRow(Icons::book, V2StudentEducationCurriculumTitle::mappedTitle(*unit)));
        unitCards.push_back(topicsCard(unit->description, topics));
    }
    const Ref<V2Location>& location = lesson->location;
    const std::optional<QString>& code = api.student()->identificationQrCode;
    const QString title = lesson->designation.trimmed();
    return detailPage(
        title.isEmpty() ? intl("Kurs") : title,
        {when(isSuggested(*lesson),
              iconRow(Icons::warningAmber, "Vorschlag, kein reservierter Termin")),
         iconRow(Icons::calendarToday, formatSchoolDay(lesson->start)),
         iconRow(Icons::schedule, formatSchoolTime(lesson->start)),
         when(isMissed(*lesson, DateTime::now()), iconRow(Icons::errorOutline, "Verpasst")),
         when(api.isFeatureEnabled(Features::courseLessonEmployees),
              instructorsRow(lesson->employees)),
         when(location && api.isFeatureEnabled(Features::courseLessonLocation),
              [&] { return iconRow(Icons::place, location->room.value_or(location->name)); }),
         when(!showsTopics, unitRows)},
        {topicsCard(intl("Themen"), allTopics),
         when(code,
              [&] {
                  return SimpleCard{.title = intl("Mein Fahrschulausweis"),
                                    .child = IdentityCode{*code}};
              }),
         when(showsTopics, unitCards),
         cancellationConditions(api, &V2StudentEducation::cancellationConditionsCourseLessons)});
}

Element StudentExamScreen::build(Context& context) const {
    const ApiProvider& api = context.watch<ApiProvider>();
    return detailPage(
        exam->type == "Theorie" ? intl("Theoretische Prüfung") : intl("Praktische Prüfung"),
        {iconRow(Icons::calendarToday, formatSchoolDay(exam->start)), timeRow(exam->start),
         iconRow(Icons::class_, exam->drivingLicenseClasses.join(", ")),
         when(api.isFeatureEnabled(Features::examEmployees), instructorsRow(exam->employees)),
         when(api.isFeatureEnabled(Features::examVehicles), vehiclesRow(exam->vehicles)),
         when(api.isFeatureEnabled(Features::examLocation), locationRow(exam->location))},
        {cancellationConditions(api, &V2StudentEducation::cancellationConditionsExams)});
}

Element StudentMultiphaseTrainingScreen::build(Context&) const {
    Elements details;
    if (const std::optional<DateTime> date = training->appointment)
        details = {iconRow(Icons::event, formatSchoolDay(*date)), timeRow(*date)};
    details.push_back(iconRow(Icons::class_, training->drivingLicenseClass));
    return detailPage(training->description, details);
}

} // namespace quarn
