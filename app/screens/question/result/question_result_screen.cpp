/*
 * Shows the outcome of a run as the header above the list of its questions, and offers what to do
 * next. The score is worked out once when the state starts; the header, the buttons and the
 * request for feedback all read it from there. On an exam computer the page can offer another try
 * at the exam, elsewhere a practice run with the questions that were answered wrong.
 */
#include "app/screens/question/result/question_result_screen.h"

#include "app/learning/question_calculator.h"
#include "app/models/features.h"
#include "app/models/records/exam_computer.h"
#include "app/models/records/questions.h"
#include "app/navigator/app_navigator.h"
#include "app/provider/api_provider.h"
#include "app/provider/exam.h"
#include "app/screens/exam/exam_start.h"
#include "app/screens/homepage/goal_tab/learn_recommended_card.h"
#include "app/screens/question/overview/search_screen.h"
#include "app/screens/question/question_screen.h"
#include "app/screens/question/result/exam_result.h"
#include "app/screens/question/result/result_summary.h"
#include "app/widgets/dialogs/banner_dialog.h"
#include "app/widgets/home/celebration.h"
#include "intl_extractor/intl.h"
#include "ui/controls/buttons.h"
#include "ui/kit.h"

namespace quarn {
namespace {

class QuestionResultScreenState : public State<QuestionResultScreen> {
    void init() override {
        // Must come first, since both build and the feedback check read the score.
        m_result = ExamResult::calculate(props().data, api().questionCalculator());
        // A run that was left early or ran out of time does not ask for feedback.
        if (props().finishedSession)
            afterLayout([this] { launch(askForFeedback()); });
    }

    Element build() override {
        const ExamQuestionResultData& data = props().data;
        // An exam counts unanswered questions as lost, practice leaves them out. With 40 points
        // reached, 50 answered and 100 in all, practice is judged at 80 and an exam at 40.
        const int judged = props().isExam ? m_result.percent : m_result.answeredPercent;
        const Element header = Column{
            {.spacing = 16},
            props().isExam ? Element(ExamSummary{m_result, data.passedPercentage})
                           : Element(PracticeSummary{m_result}),
            when(!Exam::activated,
                 LearnRecommendedCard{.progress = m_result.answeredPercent, .joined = true}),
        };
        const SearchScreen list{
            .title = m_result.examModelResults.size() < 2 ? intl("Resultat") : intl("Resultate"),
            .result = data,
            .header = header,
            .floatingButton = [this](const List<V2Question>&) { return retryButton(); },
            .scroll = &m_scroll,
        };
        // A good score alone is not enough: a run that was left before its end is not celebrated.
        return Celebration{
            props().finishedSession && judged >= data.passedPercentage,
            ParkedFloat{.page = list,
                        .child = wrongQuestionsButton(),
                        .scroll = &m_scroll,
                        // On a small screen it would hide much of the list, unless that is short.
                        .waitsAtStart = !isALittleWiderScreen() && data.questions.size() >= 10},
        };
    }

    // Outside an exam computer the number of tries is 0, which hides the button. It stays when the
    // tries are used up: at 2 of 2 it still shows, and a tap brings the notice from retryExam.
    Element retryButton() {
        const qint64 tries = Exam::activated ? api().examComputer()->retryExamsCount : 0;
        return when(tries != 0,
                    FloatingButton{
                        .icon = Icons::repeat,
                        .label = intl("Erneut versuchen ({currentTry}/{totalTries})",
                                      {{"currentTry", props().currentTry}, {"totalTries", tries}}),
                        .onTap = [this, tries] { retryExam(tries); }});
    }

    // Counts wrong answers and not skipped questions, in line with what retryWrongQuestions
    // collects.
    Element wrongQuestionsButton() {
        const int count = m_result.wrongAnswers;
        const QString label =
            i18nPlural("{amount} Falsche Fragen nochmal üben", {{"amount", count}}, count);
        return when(count > 0 && !Exam::activated,
                    Center{FilledButton{.label = Text{.text = label, .maxLines = 1},
                                        .icon = Icons::repeat,
                                        .onTap = [this] { retryWrongQuestions(); },
                                        .height = 48}});
    }

    // Compares the attempts before this one with those allowed. With 2 allowed, a currentTry of 0
    // or 1 starts another exam, which then carries 1 or 2; at 2 the notice appears instead.
    void retryExam(qint64 allowedTries) {
        if (props().currentTry >= allowedTries) {
            return showBannerDialog(
                *this, MessageKind::failure, "assets/banner/banner_4_stop_police.svg",
                intl("Du hast alle Versuche aufgebraucht"), intl("Limit erreicht"));
        }
        QuestionScreen exam = officialExam(api(), props().examModels);
        exam.reorder = false;
        exam.currentTry = props().currentTry + 1;
        // Ties the next attempt to the session of this one.
        exam.retryLearningSession = props().learningSession;
        // In this page's place: by way of the home screen the language would return to German.
        openExam(exam, true);
    }

    // Questions and answers belong together by their index, so both lists must keep the order of
    // the pages.
    void retryWrongQuestions() {
        const ExamQuestionResultData& data = props().data;
        List<V2Question> wrong;
        for (qsizetype page = 0; page < data.questions.size(); ++page) {
            if (data.answers.value(page).state == AnswerState::wrong)
                wrong.append(data.questions[page]);
        }
        // The list is filled before the pages are popped, so nothing has to be read from this
        // page's data afterwards.
        navigator().popToFirst();
        // Shuffling happens in place, but on this new list, so the questions of the result keep
        // their order.
        openQuestionScreen({.questions = wrong, .shuffle = true});
    }

    // Three conditions must hold together: at least 90 percent of the answered points, 21
    // questions or more in the run, and more than 500 by questionAnswersAmount.
    Task<> askForFeedback() {
        const bool wentWell = m_result.answeredPercent >= 90 &&
                              props().data.questions.size() > 20 &&
                              api().questionCalculator().questionAnswersAmount() > 500;
        if (!wentWell)
            co_return;
        // With the feature on, its decision is final: if the feedback page is not due, the review
        // dialog does not take its place.
        if (api().isFeatureEnabled(Features::appFeedbackDialog)) {
            if (co_await api().shouldShowFeedbackDialog())
                AppNavigator::pushNamed(NavigationRoute::feedback);
        } else if (api().isReviewDialogEnabled()) {
            api().showReviewDialog();
        }
    }

    ApiProvider& api() const { return of<ApiProvider>(); }

    ExamResult m_result;
    // Shared by the list and the floating button, so both work with the same scroll position.
    ScrollController m_scroll;
};

} // namespace

StatePtr QuestionResultScreen::createState() const {
    return std::make_unique<QuestionResultScreenState>();
}

} // namespace quarn
