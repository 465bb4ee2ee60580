/*
 * Watches the ApiProvider and shows its marked questions through QuestionOverviewScreen, whose
 * defaults leave out the grade cards and sort by ascending progress.
 */
#include "app/screens/question/overview/saved_question_overview_screen.h"

#include "app/learning/question_calculator.h"
#include "app/provider/api_provider.h"
#include "app/screens/question/overview/question_overview_screen.h"
#include "intl_extractor/intl.h"

namespace quarn {

Element SavedQuestionOverviewScreen::build(Context& context) const {
    return QuestionOverviewScreen{
        intl("Markierte Fragen"),
        context.watch<ApiProvider>().questionCalculator().markedQuestions()};
}

} // namespace quarn
