/*
 * Takes a learner through one session of questions, from start to result. start() checks the
 * inputs and builds the session, the run and, for an exam, the countdown; if a check fails, the
 * screen shows the reason instead. Answers go from the run to the session. Finishing leads to
 * navigateToExamResult(), and so do leaving and running out of time, unless an exam is activated:
 * then abortExam() returns to the first screen. Both ways close the run and stop the countdown
 * through end().
 */
#include "app/screens/question/question_screen.h"

#include "app/learning/question_calculator.h"
#include "app/models/records/profile.h"
#include "app/navigator/app_navigator.h"
#include "app/navigator/desktop_navigator.h"
#include "app/navigator/store_access.h"
#include "app/provider/api_provider.h"
#include "app/provider/exam.h"
#include "app/provider/question_screen_options.h"
#include "app/screens/question/exam_question_result_data.h"
#include "app/screens/question/page/question_page.h"
#include "app/screens/question/question_app_bar.h"
#include "app/screens/question/question_dialogs.h"
#include "app/screens/question/question_pager.h"
#include "app/screens/question/result/question_result_screen.h"
#include "app/screens/question/run/exam_countdown.h"
#include "app/screens/question/run/question_run.h"
#include "app/screens/question/run/run_session.h"
#include "app/widgets/dialogs/error_dialog.h"
#include "app/widgets/page/basic_layout.h"
#include "app/widgets/page/error_screen.h"
#include "ui/controls/loadable.h"
#include "ui/kit.h"

#include <QRandomGenerator>

namespace quarn {
namespace {

class QuestionScreenState : public State<QuestionScreen> {
    void init() override {
        // The checks in start() come before m_run is set, so build() and dispose() can tell from
        // an empty run that there is nothing to show or close.
        try {
            start();
        } catch (const Failure& failure) {
            m_obstacle = failure.message();
        }
    }

    void dispose() override {
        if (m_run)
            m_run->close();
    }

    Element build() override {
        const bool official = CrossCheckState::isOfficialLayout(
            watchStore<DesktopLayoutOptionProvider>(*this).value(), props().mode);
        if (!m_run)
            return ErrorScreen{m_obstacle};
        // The pages take no input while the session is being created. The bar, where there is one,
        // lies outside the IgnorePointer, so the learner can still leave.
        const Scaffold scaffold{
            .appBar = when(props().mode != QuestionScreenMode::officialExam, appBar(official)),
            .body = IgnorePointer{watch(*m_session).isCreating(), pages(official)}};
        return PopScope{.onBlocked = [this] { askToLeave(); },
                        .child =
                            BasicLayout{official ? std::optional(Brightness::light) : std::nullopt,
                                        Loadable{m_aborting, scaffold}}};
    }

    Element appBar(bool official) {
        return QuestionAppBar{.run = &*m_run,
                              .countdown = m_countdown ? &*m_countdown : nullptr,
                              .pagePosition = &m_pagePosition,
                              .officialLayout = official,
                              .onClose = [this] { askToLeave(); }};
    }

    Element pages(bool official) {
        const auto page = [this, official](int index) {
            return QuestionPage{.run = &*m_run,
                                .index = index,
                                .officialLayout = official,
                                .learningSession = m_session->learningSession(),
                                .onExit = [this] { askToLeave(); }};
        };
        return TextScale{watchStore<QuestionScreenFontSizeNotifier>(*this).value(),
                         QuestionPager{&*m_run, &m_pagePosition, page}};
    }

    /// Throws, before anything is sent, if the questions cannot be shown.
    void start() {
        const QuestionScreen& inputs = props();
        if (!api().language())
            throw Failure("language is null");
        if (inputs.questions.isEmpty())
            throw Failure("questions is empty");
        // `shuffle` is dropped for exams, while `reorder` is passed on in any mode.
        const List<V2Question> pages = arrangePages(
            inputs.questions,
            {.shuffle = inputs.shuffle && !isExam(inputs.mode), .reorder = inputs.reorder},
            api().questionCalculator(), *QRandomGenerator::global());

        // The session has to exist before the run, whose listener keeps a pointer to it.
        m_session.emplace(api(), SessionPlan{.type = inputs.learningSessionType,
                                             .examModels = inputs.examModels,
                                             .pages = pages,
                                             .scheduled = inputs.learningSession,
                                             .retried = inputs.retryLearningSession});
        m_run.emplace(
            inputs.mode, pages, api().questionCalculator(),
            QuestionRun::Listener{.onAnswer = std::bind_front(&RunSession::sendAnswer, &*m_session),
                                  .onFinished = [this] { navigateToExamResult(true); }});
        // The limit depends on the number of exam models and on the student's voice assistant;
        // without a student the exam counts as unassisted.
        if (isExam(inputs.mode)) {
            const bool assisted = api().student() && api().student()->examWithVoiceAssistant;
            m_countdown.emplace(examTimeLimit(inputs.examModels.size(), assisted),
                                [this] { launch(timeIsUp()); });
        }
    }

    void askToLeave() {
        if (!m_aborting)
            showExitDialog(*this, [this] { launch(backToHomePressed()); });
    }

    Task<> timeIsUp() {
        // Even if the abort fails and the screen stays, no more answers are taken.
        m_run->close();
        // Without an activated exam this opens the result, and the dialog then comes on top of it.
        // abortExam() handles a failure itself, so the dialog appears in that case too.
        co_await backToHomePressed();
        showTimeIsUpDialog();
    }

    Task<> backToHomePressed() {
        if (!Exam::activated)
            co_return navigateToExamResult(false);
        // The time can run out while an abort that the learner chose is under way, or while the
        // exit dialog is open. A second caller then waits for the running abort instead of
        // starting another. After a failure m_aborting is false again, and a new abort can start.
        if (!m_aborting)
            m_abort = abortExam();
        co_await *m_abort;
    }

    Task<> abortExam() {
        setState(m_aborting, true);
        try {
            // end() comes only after the abort has succeeded. If it fails, the screen stays and
            // the learner can try to leave again.
            co_await m_session->abort();
            end();
            navigator().popToFirst();
        } catch (const std::exception& failure) {
            setState(m_aborting, false);
            DialogExtension::handle(failure);
        }
    }

    void navigateToExamResult(bool finishedSession) {
        // Several endings can fall together, such as the time running out behind an open exit
        // dialog. The first decides `finishedSession`, and later ones do nothing.
        if (m_ended)
            return;
        end();
        m_session->patchLearningSession();
        Route result = fadeThroughRoute(resultScreen(finishedSession));
        // Beside a drawer the result goes onto another navigator than the run, so the run's own
        // route has to be closed separately. Otherwise one navigator holds both, and a single call
        // clears it and shows the result.
        if (Navigator* besideDrawer = storeOf<DesktopNavigatorProvider>(*this).navigator) {
            result.animatesIn = false;
            besideDrawer->push(result);
            // When the time is up, a dialog, a menu or the picture may lie above the run.
            navigator().popUntil([this](const ActiveRoute& each) { return &each == &route(); });
            route().close();
        } else {
            AppNavigator::clearUntilFirstAndNavigate(result);
        }
    }

    void end() {
        m_ended = true;
        // close() may already have come from timeIsUp() and comes again from dispose(), so it has
        // to bear being repeated.
        m_run->close();
        if (m_countdown)
            m_countdown->stop();
    }

    Element resultScreen(bool finishedSession) const {
        return QuestionResultScreen{.data = buildQuestionResultData(),
                                    .isExam = isExam(props().mode),
                                    .finishedSession = finishedSession,
                                    .examModels = props().examModels,
                                    .currentTry = props().currentTry,
                                    .learningSession = m_session->learningSession()};
    }

    ExamQuestionResultData buildQuestionResultData() const {
        return {m_run->pages(), m_run->answers(), passMark(api())};
    }

    ApiProvider& api() const { return of<ApiProvider>(); }

    /// Why there is no run.
    QString m_obstacle;
    // Declared before m_run and so destroyed after it, as the run's listener points to the
    // session.
    std::optional<RunSession> m_session;
    std::optional<QuestionRun> m_run;
    std::optional<ExamCountdown> m_countdown;
    // Written by the pager and read by the app bar for its dots.
    Observable<double> m_pagePosition;
    bool m_aborting = false;
    std::optional<Task<>> m_abort;
    bool m_ended = false;
};

} // namespace

void openQuestionScreen(const QuestionScreen& run) {
    AppNavigator::navigator().push(Route{.page = run, .fullscreenDialog = true});
}

StatePtr QuestionScreen::createState() const {
    return std::make_unique<QuestionScreenState>();
}

} // namespace quarn
