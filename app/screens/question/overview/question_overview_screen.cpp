#include "app/screens/question/overview/question_overview_screen.h"

#include "app/learning/question_calculator.h"
#include "app/models/records/questions.h"
#include "app/provider/api_provider.h"
#include "app/screens/question/overview/learn_action_button.h"
#include "app/screens/question/overview/search_screen.h"
#include "intl_extractor/intl.h"

namespace quarn {

Element QuestionOverviewScreen::build(Context&) const {
    return SearchScreen{
        .title = title,
        .questions = questions,
        .showGradeCards = showGradeCards,
        .floatingButton =
            [hasAny = !questions.isEmpty()](const List<V2Question>& listed) {
                return when(hasAny, LearnActionButton{listed});
            },
        .tagPrefix = tagPrefix,
        .initialSort = initialSort,
    };
}

Element SavedQuestionOverviewScreen::build(Context& context) const {
    return QuestionOverviewScreen{
        intl("Markierte Fragen"),
        context.watch<ApiProvider>().questionCalculator().markedQuestions()};
}

} // namespace quarn
