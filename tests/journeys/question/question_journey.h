#pragma once

#include "app/learning/question_calculator.h"
#include "app/models/extensions/questions.h"
#include "app/models/records/catalog.h"
#include "app/models/records/languages.h"
#include "app/models/records/questions.h"
#include "app/navigator/store_access.h"
#include "app/provider/api_provider.h"
#include "app/screens/question/question_screen.h"
#include "tests/support/journey/walk.h"

namespace quarn::test {

/// Opens runs of the sample school's questions, and answers them as a learner would.
class QuestionJourney : public Walk {
protected:
    /// Runs the first `pairs` main questions that have a picture, a hint and an additional
    /// question; `pages` then holds them in turn with their additional questions.
    void openRun(QuestionScreenMode mode, int pairs) {
        const QuestionCalculator& catalog = app.api().questionCalculator();
        const Ref<V2ExamModel> model = catalog.examModels().front();
        pages = {};
        for (const Ref<V2Question>& main : catalog.getExamModelQuestions(*model)) {
            if (pages.size() == 2 * pairs || !main->additionalQuestionID || !main->image ||
                !main->questionContents.front()->hint)
                continue;
            for (const Ref<V2Question>& each : {main, catalog.getAdditionalQuestion(*main)})
                pages.append(isExam(mode) ? V2ExamQuestion::fromV2Question(*each, model) : each);
        }
        QuestionScreen screen{.mode = mode, .questions = pages};
        if (isExam(mode)) {
            screen.examModels = {model};
            screen.learningSessionType = {"simulated_exam"};
        }
        app.open(screen).waitForAnswers();
    }

    const V2QuestionContent& content(int page) {
        return *Answers::dataByLanguage(*pages[page], *app.api().language());
    }

    bool shows(int page) { return app.sees(content(page).question); }

    /// Presses the digits of the right answers, or of all but those.
    void select(int page, bool rightly) {
        const QList<bool> correct = Answers::correctAnswers(*pages[page]);
        for (int position = 0; position < correct.size(); ++position) {
            // Where all answers are right, any single one is a wrong choice.
            if (!rightly && !correct.contains(false) ? position == 0 : correct[position] == rightly)
                app.press(Qt::Key(Qt::Key_1 + position));
        }
    }

    void answer(int page, bool rightly) {
        select(page, rightly);
        app.press(Qt::Key_Return);
    }

    List<V2Question> pages;
};

} // namespace quarn::test
