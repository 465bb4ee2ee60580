/*
 * Reports a run to the backend: creates its learning session, sends the answers and marks the end.
 * The requests go on beside the run. A shared creation task tells whether there is a session yet,
 * and a list of sends under way lets the finish wait for them. Failures while creating, answering
 * or finishing go to the error handler and do not stop the run. Exam::activated decides between
 * the requests for exam computers and those for students.
 */
#include "app/screens/question/run/run_session.h"

#include "app/learning/question_calculator.h"
#include "app/models/records/exam_computer.h"
#include "app/models/records/languages.h"
#include "app/models/records/learning_sessions.h"
#include "app/provider/api_provider.h"
#include "app/provider/exam.h"
#include "app/screens/question/run/question_run.h"
#include "app/widgets/dialogs/error_dialog.h"
#include "core/log.h"

#include <set>

namespace quarn {
namespace {

constexpr int kDefaultPassMark = 80;

// The set drops duplicates and sorts: modules 7, 3 and 7 give 3 and 7.
QList<qint64> examModelIds(const SessionPlan& plan) {
    std::set<qint64> ids;
    for (const Ref<V2ExamModel>& model : plan.examModels)
        ids.insert(model->id);
    return {ids.begin(), ids.end()};
}

// Empty unless the type is an exam type. The pages must have their final order of answers by now,
// because answersOrder records it.
List<V2LearningSessionQuestion> sessionQuestions(const SessionPlan& plan, const ApiProvider& api) {
    List<V2LearningSessionQuestion> questions;
    if (!plan.type.isExamType())
        return questions;
    const auto& versionIds = api.questionCalculator().selectedCatalogVersionIds();
    for (const Ref<V2Question>& page : plan.pages) {
        questions.append(V2LearningSessionQuestion{
            .questionID = page->id,
            .questionCatalogVersionID = versionIds.value(page->id),
            .examModelID = page->examModel ? std::optional(page->examModel->id) : std::nullopt,
            .answersOrder = answersOrder(*page)});
    }
    return questions;
}

// These coroutines take the store first, which makes it their owner.

Task<Ref<V2LearningSession>> startOnExamComputer(ApiProvider& api, SessionPlan plan) {
    // A scheduled session is used as it is, otherwise one is created first. In both cases the
    // start is a request of its own, with the time, the pass mark and the questions. If it fails,
    // the run goes on without a session, even though one may exist on the backend.
    Ref<V2LearningSession> session = plan.scheduled;
    if (!session) {
        session = co_await api.postV2ExamComputerLearningSession(
            {.examModelIDs = examModelIds(plan),
             .languageID = api.language()->id,
             .retryLearningSessionID =
                 plan.retried ? std::optional(plan.retried->id) : std::nullopt});
    }
    co_await api.patchV2ExamComputerStart(session->id, {.startedAt = Clock::current().now(),
                                                        .passedPercentage = passMark(api),
                                                        .questions = sessionQuestions(plan, api)});
    co_return session;
}

// The plan is taken by value, since the coroutine can still run after the constructor that passed
// it has returned. A failure ends in null, which stands for no session.
Task<Ref<V2LearningSession>> createLearningSession(ApiProvider& api, SessionPlan plan) {
    try {
        // Awaited inside the try block, as the handler below would not see the failure of a task
        // that is merely returned.
        if (Exam::activated)
            co_return co_await startOnExamComputer(api, plan);
        co_return co_await api.postV2StudentLearningSession(
            {.type = plan.type.type,
             .startedAt = Clock::current().now(),
             .questions = sessionQuestions(plan, api),
             .examModelIDs = examModelIds(plan),
             .languageID = api.language()->id});
    } catch (const std::exception& failure) {
        DialogExtension::handle(failure);
        co_return nullptr;
    }
}

// A failed answer is reported and not sent again. The task still completes normally, so it does
// not keep finish from ending the session.
Task<> post(ApiProvider& api, V2QuestionAnswersPost answers) {
    try {
        co_await (Exam::activated ? api.postV2ExamComputerQuestionAnswer(answers)
                                  : api.postV2StudentQuestionAnswers(answers));
    } catch (const std::exception& failure) {
        DialogExtension::handle(failure);
    }
}

// Works on its own copies of the tasks and not on the RunSession, so it does not depend on that
// object while it waits.
Task<> finish(ApiProvider& api, Task<Ref<V2LearningSession>> creation,
              std::vector<Task<>> answersUnderWay) {
    // Taken before the waiting, so slow requests do not lengthen the session.
    const DateTime end = Clock::current().now();
    const Ref<V2LearningSession> session = co_await creation;
    if (!session)
        co_return;
    // The backend scores the session when it ends, so the last answer must not be overtaken.
    co_await whenAll(std::move(answersUnderWay));
    try {
        co_await (Exam::activated ? api.patchV2ExamComputerFinish(session->id, {end})
                                  : api.patchV2StudentLearningSessionFinish(session->id, {end}));
    } catch (const std::exception& failure) {
        DialogExtension::handle(failure);
    }
}

} // namespace

// On an exam computer a mark of 0 counts as not set and gives the default, which also holds
// everywhere else.
int passMark(const ApiProvider& api) {
    const int own = Exam::activated ? int(api.examComputer()->passedPercentage) : 0;
    return own != 0 ? own : kDefaultPassMark;
}

RunSession::RunSession(ApiProvider& api, SessionPlan plan)
    : m_api(api), m_creation(createLearningSession(api, std::move(plan))) {
    // Launched from the body, when m_creation is in place to be awaited.
    launch(announceCreation());
}

Task<> RunSession::announceCreation() {
    co_await m_creation;
    // Also comes after a failed creation, so listeners must expect a null session.
    notifyListeners();
}

// Null while the creation is under way and also after it failed; the two look alike to the caller.
Ref<V2LearningSession> RunSession::learningSession() const {
    return m_creation.isDone() ? m_creation.result() : nullptr;
}

void RunSession::sendAnswer(V2QuestionAnswerPost record) {
    // Does not wait for the session: an answer given before it is there goes out without this id
    // being set.
    if (const Ref<V2LearningSession> session = learningSession())
        record.learningSessionID = session->id;
    // Drops the sends that are done, so the list does not grow with the length of the run.
    std::erase_if(m_answersUnderWay, [](const Task<>& sending) { return !sending.isPending(); });
    m_answersUnderWay.push_back(post(m_api, {.answers = {makeRef(std::move(record))}}));
}

// Passes on the list as it is now. The last answer must have been sent before, or the finish does
// not wait for it.
void RunSession::patchLearningSession() {
    launch(finish(m_api, m_creation, m_answersUnderWay));
}

Task<> RunSession::abort() {
    // Deleting earlier could overtake the creation and leave a session behind.
    co_await m_creation;
    // Outside the try block, so a failed deletion reaches the caller, while a failed reload is
    // merely logged.
    co_await m_api.deleteV2ExamComputerCurrentLearningSession();
    try {
        co_await m_api.getV2ExamComputerOpenLearningSessions();
    } catch (const std::exception& failure) {
        // The exam is gone all the same, and must not go on.
        logWarning("Could not reload the scheduled exams", failure);
    }
}

} // namespace quarn
