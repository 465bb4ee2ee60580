/*
 * Wraps any content in a card that stands for a list of questions, and holds the small helpers
 * that its users share for the count and the corners.
 */
#include "app/screens/homepage/learning_tab/question_list_card.h"

#include "app/navigator/app_navigator.h"
#include "app/screens/question/overview/question_overview_screen.h"
#include "intl_extractor/intl.h"
#include "ui/kit.h"

namespace quarn {

Element QuestionListCard::build(Context& context) const {
    // Hands over a copy, so the practice does not work on the card's own list.
    const Callback practise = [questions = questions] {
        AppNavigator::pushNamed(NavigationRoute::question, questions.copy());
    };
    return AnimatedHeroContainer{
        .page = QuestionOverviewScreen{title, questions, showGradeCards, tagPrefix},
        .radii = radii,
        .closedColor = color,
        .tappable = opensWhenEmpty || !questions.isEmpty(),
        .onLongPress = questions.isEmpty() ? nullptr : practise,
        .child = Styled{.text = {.color = context.theme().inkOn(color)}, .child = child},
    };
}

QString questionCountText(qsizetype count) {
    return i18nPlural("{amount} Fragen", {{"amount", count}}, count);
}

// Of 3 rows, the first gets {12, 4}, the middle {4, 4} and the last {4, 12}; a single row is both
// first and last and gets {12, 12}.
Radii blockRadii(qsizetype index, qsizetype count) {
    constexpr double outer = 12;
    constexpr double inner = 4;
    return {index == 0 ? outer : inner, index == count - 1 ? outer : inner};
}

} // namespace quarn
