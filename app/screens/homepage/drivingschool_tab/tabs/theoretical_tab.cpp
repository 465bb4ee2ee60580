/*
 * Turns the theory units of the loaded education into a scrolling list. After the check for
 * missing data, build sorts a copy of the curricula and passes each unit to entryOf, which adds
 * the booked lesson from reservationText and a way to see more: a page of its own or topic cards
 * inside the entry.
 */
#include "app/screens/homepage/drivingschool_tab/tabs/theoretical_tab.h"

#include "app/models/extensions/education.h"
#include "app/models/features.h"
#include "app/models/records/education.h"
#include "app/screens/homepage/drivingschool_tab/missing_data.h"
#include "app/screens/homepage/drivingschool_tab/school_time.h"
#include "app/screens/homepage/drivingschool_tab/tabs/curriculum_screen.h"
#include "app/screens/homepage/drivingschool_tab/tabs/education_list_view.h"
#include "ui/kit.h"

namespace quarn {
namespace {

EducationListViewEntry entryOf(const ApiProvider& api,
                               const Ref<V2StudentEducationCurriculum>& unit) {
    const V2StudentEducation& education = *api.education();
    EducationListViewEntry entry{.done = unit->done,
                                 .title = V2StudentEducationCurriculumTitle::mappedTitle(*unit),
                                 .subtitle = reservationText(education, unit->id, DateTime::now())};
    // Either flag is enough for the page, and the page wins over the cards. Without a flag, a unit
    // that yields no topic cards gets neither.
    if (education.showAlternativeCourseLessons ||
        api.isFeatureEnabled(Features::courseLessonAlternatives))
        entry.openBuilder = [unit](Context&) { return StudentCurriculumScreen{unit}; };
    else if (const Elements topics = topicCardsOf(api, *unit); !topics.empty())
        entry.content = Padding{{16, 0, 16, 16}, Column{{.spacing = 8}, topics}};
    return entry;
}

} // namespace

QString reservationText(const V2StudentEducation& education, qint64 unitId, DateTime now) {
    // The end is compared and not the start, so a lesson under way still counts, while one without
    // an end does not.
    const auto next = education.courseLessons.firstWhere([&](const auto& lesson) {
        return lesson->end && *lesson->end > now && lesson->curriculaIDs.contains(unitId) &&
               (lesson->type == "reserved" || lesson->type == "completed");
    });
    if (!next)
        return {};
    return "Reserviert am " + formatSchoolDay(next->start) + " ab " + formatSchoolTime(next->start);
}

Element StudentTheoreticalTab::build(Context& context) const {
    const ApiProvider& api = context.watch<ApiProvider>();
    if (const Element error = missingEducationScreen(api))
        return error;

    // Sorting a copy leaves the order of the provider's own list alone.
    auto units = api.education()->curricula.copy();
    // false sorts before true, so open units lead, and the abbreviation decides within each group.
    std::ranges::stable_sort(units, {}, [](const Ref<V2StudentEducationCurriculum>& unit) {
        return std::pair(unit->done, unit->abbreviation);
    });
    EducationListView list;
    for (const auto& unit : units)
        list.entries.push_back(entryOf(api, unit));
    return ScrollView{.padding = {0, 0, 0, 12}, .child = MaxWidth{list}};
}

} // namespace quarn
