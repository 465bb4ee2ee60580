/*
 * Passes a plain list on to SearchScreen and leaves `result` unset, so the page works on
 * `questions` and its cards get no answer.
 */
#include "app/screens/question/overview/question_overview_screen.h"

#include "app/models/records/questions.h"
#include "app/screens/question/overview/learn_action_button.h"
#include "app/screens/question/overview/search_screen.h"

namespace quarn {

Element QuestionOverviewScreen::build(Context&) const {
    return SearchScreen{
        .title = title,
        .questions = questions,
        .showGradeCards = showGradeCards,
        .floatingButton =
            [hasAny = !questions.isEmpty()](const List<V2Question>& listed) {
                // Decided by the full list, so filtering everything away does not remove the
                // button.
                return when(hasAny, LearnActionButton{listed});
            },
        .tagPrefix = tagPrefix,
        .initialSort = initialSort,
    };
}

} // namespace quarn
