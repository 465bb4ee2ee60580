#pragma once

#include "app/models/list.h"
#include "app/models/records/fwd.h"
#include "app/screens/question/question_screen_mode.h"
#include "core/notifier.h"
#include "core/task.h"

namespace quarn {

class ApiProvider;

/// The share of the points that passes an exam on this computer, in percent.
int passMark(const ApiProvider& api);

/// What the backend is told when a run begins.
struct SessionPlan {
    MappedLearningSessionType type;
    List<V2ExamModel> examModels;
    List<V2Question> pages;
    /// On an exam computer: the session to start, or else the one that a new session retries.
    Ref<V2LearningSession> scheduled;
    Ref<V2LearningSession> retried;
};

/// A run as the backend sees it, on a learner's PC or on an exam computer. Its requests belong to
/// the store and outlive the screen; their failures are shown, and the run goes on. Notifies when
/// the session has been created, or could not be.
class RunSession : public Notifier {
public:
    RunSession(ApiProvider& api, SessionPlan plan);

    bool isCreating() const { return m_creation.isPending(); }
    /// Empty while it is being created, and if that has failed.
    Ref<V2LearningSession> learningSession() const;

    void sendAnswer(V2QuestionAnswerPost record);
    /// Finishes the session once all its answers have arrived.
    void patchLearningSession();
    /// On an exam computer: drops the session and reloads the open ones. Throws if that fails.
    Task<> abort();

private:
    Task<> announceCreation();

    ApiProvider& m_api;
    Task<Ref<V2LearningSession>> m_creation;
    std::vector<Task<>> m_answersUnderWay;
};

} // namespace quarn
