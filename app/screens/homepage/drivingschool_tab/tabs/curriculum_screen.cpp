/*
 * Shows one curriculum unit: cards for its topics and a calendar of the course lessons that teach
 * it. The unit is fixed when the screen is created, whereas the lessons are filtered from the
 * store's current education on each build. A reload therefore updates the lessons but not the
 * unit's title or topic list.
 */
#include "app/screens/homepage/drivingschool_tab/tabs/curriculum_screen.h"

#include "app/learning/question_calculator.h"
#include "app/models/extensions/color_texts.h"
#include "app/models/records/education.h"
#include "app/screens/homepage/drivingschool_tab/appointments/education_calendar.h"
#include "app/screens/homepage/drivingschool_tab/missing_data.h"
#include "app/screens/homepage/learning_tab/topic_card.h"
#include "app/widgets/page/simple_app_bar.h"
#include "intl_extractor/intl.h"
#include "ui/controls/empty_view.h"
#include "ui/controls/simple_card.h"
#include "ui/kit.h"

namespace quarn {
namespace {

// Feeds the shared calendar a cut-down education that holds only the curricula and the matching
// lessons. The other fields keep their defaults, so the learner's other appointments don't get in.
Element lessonsOf(const V2StudentEducation& education, qint64 unitId) {
    V2StudentEducation reduced;
    reduced.curricula = education.curricula;
    // A lesson can teach several units: one with the IDs 3 and 7 appears on the screens of both.
    reduced.courseLessons = education.courseLessons.where(
        [&](const auto& lesson) { return lesson->curriculaIDs.contains(unitId); });
    if (reduced.courseLessons.isEmpty()) {
        const EmptyView none{Icons::eventBusy,
                             "Keine Termine verfügbar. Bitte kontaktiere deine Fahrschule."};
        return SizedBox{.height = 150, .child = Center{none}};
    }
    // Not scrollable, because the calendar sits inside the `ScrollView` of `build`, which does the
    // scrolling.
    return EducationCalendar{.education = std::move(reduced),
                             .showAllCourseLessons = true,
                             .suggestAlternatives = false,
                             .scrollable = false,
                             .horizontalPadding = 8,
                             .compactHeaders = true,
                             .showReservedLabel = true};
}

} // namespace

// Keeps the unit's order and skips a topic that the question calculator doesn't know, so there may
// be fewer cards than references. A colour that can't be parsed becomes an invalid `QColor`, and
// the card is still made.
Elements topicCardsOf(const ApiProvider& api, const V2StudentEducationCurriculum& unit) {
    Elements cards;
    for (const auto& reference : unit.topics) {
        if (const Ref<V2Topic> topic = api.questionCalculator().topicByID(reference->id))
            cards.push_back(TopicCard{topic, parseColor(reference->color).value_or(QColor())});
    }
    return cards;
}

Element StudentCurriculumScreen::build(Context& context) const {
    const ApiProvider& api = context.watch<ApiProvider>();
    // Has to come before `api.education()` is dereferenced for the lessons below. `unit` itself
    // isn't checked and must not be null.
    if (const Element error = missingEducationScreen(api))
        return error;

    const Elements topics = topicCardsOf(api, *unit);
    return Scaffold{
        .appBar = SimpleAppBar{.title = Text{unit->description}},
        .body = ScrollView{.padding = 16,
                           .child = MaxWidth{Column{
                               {.spacing = 16},
                               when(!topics.empty(),
                                    SimpleCard{.title = intl("Themen"),
                                               .child = Column{{.spacing = 8}, topics}}),
                               SimpleCard{.title = intl("Nächsten Termine"),
                                          .padding = 0,
                                          .child = lessonsOf(*api.education(), unit->id)},
                           }}},
    };
}

} // namespace quarn
