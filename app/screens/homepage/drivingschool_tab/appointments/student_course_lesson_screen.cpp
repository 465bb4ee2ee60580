/*
 * Builds the detail page of a course lesson from the lesson itself and the learner's data in the
 * watched ApiProvider. The units that the lesson covers are first turned into rows and topic
 * cards; feature flags then decide which of them, and which other details, reach the page.
 */
#include "app/screens/homepage/drivingschool_tab/appointments/student_course_lesson_screen.h"

#include "app/models/extensions/education.h"
#include "app/models/features.h"
#include "app/models/records/education.h"
#include "app/models/records/profile.h"
#include "app/provider/api_provider.h"
#include "app/screens/homepage/drivingschool_tab/appointments/detail_page.h"
#include "app/screens/homepage/drivingschool_tab/missing_data.h"
#include "app/screens/homepage/drivingschool_tab/school_time.h"
#include "app/screens/homepage/drivingschool_tab/tabs/curriculum_screen.h"
#include "app/screens/homepage/drivingschool_tab/ticket/identity_code.h"
#include "intl_extractor/intl.h"
#include "ui/controls/simple_card.h"
#include "ui/kit.h"

namespace quarn {
namespace {

using namespace detail_page;
using namespace V2StudentEducationCourseLessonMissed;

Element topicsCard(const QString& title, const Elements& topics) {
    return when(!topics.empty(),
                SimpleCard{.title = title, .child = Column{{.spacing = 8}, topics}});
}

} // namespace

Element StudentCourseLessonScreen::build(Context& context) const {
    const ApiProvider& api = context.watch<ApiProvider>();
    // Has to come before the loop, which dereferences the education. An element returned here
    // takes the place of the whole page.
    if (const Element error = missingEducationScreen(api))
        return error;

    // Decides how the units appear: as plain rows among the details if off, as a card of topics
    // for each unit if on. A unit without topics gets no card, since `topicsCard` yields nothing
    // for an empty list.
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
    // Trimmed before the check, so a designation of blanks only counts as empty and the page is
    // headed "Kurs".
    const QString title = lesson->designation.trimmed();
    // Location and code are optional and are dereferenced inside lambdas; as plain arguments they
    // would be read before `when` could check them. A room takes precedence over the name of its
    // location.
    return page(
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

} // namespace quarn
