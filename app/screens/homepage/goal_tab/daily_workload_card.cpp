/*
 * Shows how far the learner has come today towards the goal, as a sentence and a bar. The card
 * first decides whether the goal is active, and only then works out the answers made and required.
 * For a goal that has run out or studies no module, it offers to set a new one instead.
 */
#include "app/screens/homepage/goal_tab/daily_workload_card.h"

#include "app/learning/question_calculator.h"
#include "app/models/records/goal.h"
#include "app/models/records/profile.h"
#include "app/provider/api_provider.h"
#include "app/screens/homepage/goal_tab/goal_facts.h"
#include "app/screens/homepage/goal_tab/goal_settings_tab.h"
#include "app/widgets/app_theme.h"
#include "intl_extractor/intl.h"
#include "ui/controls/progress.h"
#include "ui/controls/simple_card.h"
#include "ui/kit.h"

namespace quarn {
namespace {

// Compares calendar days and not instants, so a goal that ends later today already counts as past.
// At 23:50, one for 00:30 the next morning is still active.
bool isPastOrToday(DateTime date) {
    return date.localDate() <= DateTime::now().localDate();
}

Element withoutGoal() {
    return Column{
        {.spacing = 8},
        Text{intl(
            "Wie es aussieht hast du aktuell kein aktives Ziel. Deswegen kann kein Tagespensum "
            "ausgerechnet werden.")},
        SetGoalButton{},
    };
}

Element progress(const ApiProvider& api, const Context& context) {
    const V2Goal& goal = *api.student()->goal;
    const int made =
        api.questionCalculator().todayMadeAnswers(goal.examModelSettings, DateTime::now());
    // Can be 0, which the bar below has to handle before it divides.
    const int required = dailyTargetOf(api);
    const TextStyle highlight = highlightStyle(context);
    // The cast avoids integer division, which would give 0 for 15 of 20 instead of 0.75. Answers
    // beyond the target, such as 30 of 20, are held at 1.0.
    return Column{
        {.spacing = 16},
        Text{.spans = {{intl("Du hast heute ")},
                       {QString::number(made), highlight},
                       {intl(" von ")},
                       {QString::number(required), highlight},
                       {intl(" richtigen Antworten erreicht für dein Ziel am ")},
                       {targetDateText(goal), highlight},
                       {"."}}},
        LinearProgress{.value = required == 0 ? 0 : std::min(1.0, double(made) / required),
                       .height = 20,
                       .trackColor = mix(context.theme().cardColor(), Colors::grey, 0.2)},
    };
}

} // namespace

Element DailyWorkloadCard::build(Context& context) const {
    const ApiProvider& api = context.watch<ApiProvider>();
    // Without a learner the card is an empty element. With one, `goal` must be set, as it is
    // dereferenced next.
    if (!api.student())
        return {};
    const V2Goal& goal = *api.student()->goal;
    // Both conditions are needed: a goal with a date ahead but no module being studied has nothing
    // to count.
    const bool isActive = !isPastOrToday(goal.targetDate) && !studiedExamModelIds(goal).isEmpty();
    return SimpleCard{.title = intl("Tagespensum"),
                      .radii = radii,
                      .child = isActive ? progress(api, context) : withoutGoal()};
}

} // namespace quarn
