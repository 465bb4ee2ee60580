/*
 * Sends the requests of a mock exam taken on an exam computer. A connection code is first
 * exchanged for a token; the other requests carry Exam::code as their token, which examCall adds.
 * Each method builds a Call, and returning it as a Task is what sends it.
 */
#include "app/models/records/transfer.h"
#include "app/provider/api_provider_base.h"
#include "app/provider/endpoints/call.h"
#include "app/provider/exam.h"

namespace quarn {
namespace {

// Returns the Call by value, because the chain ends in a reference to a temporary. Callers may add
// json(), which sets the body alone, but a further query() would replace the whole query and drop
// the token.
Call examCall(ApiParser& parser, QByteArray method, ApiPath path) {
    return Call(parser, std::move(method), std::move(path))
        .query({{"examComputerToken", Exam::code}})
        .offline(Offline::never);
}

} // namespace

Task<Ref<V2ExamComputerAuthToken>>
ApiProviderBase::postV2ExamComputerToken(const QString& connectionCode) {
    // Does not use examCall, as this request identifies itself by the connection code rather than
    // by Exam::code.
    return Call(parser(), "POST", "v2/exam-computer/token")
        .query({{"connectionCode", connectionCode}})
        .offline(Offline::never);
}

Task<Ref<V2ExamComputer>> ApiProviderBase::getV2ExamComputer() {
    return examCall(parser(), "GET", "v2/exam-computer");
}

Task<List<V2QuestionCatalog>> ApiProviderBase::getV2ExamComputerQuestionCatalogs() {
    return examCall(parser(), "GET", "v2/exam-computer/question-catalogs");
}

Task<List<V2LearningSession>> ApiProviderBase::getV2ExamComputerOpenLearningSessions() {
    return examCall(parser(), "GET", "v2/exam-computer/open-learning-sessions");
}

Task<Ref<V2LearningSession>>
ApiProviderBase::postV2ExamComputerLearningSession(const V2ExamComputerLearningSessionPut& put) {
    return examCall(parser(), "POST", "v2/exam-computer/learning-session").json(put);
}

Task<>
ApiProviderBase::patchV2ExamComputerStart(const QString& sessionId,
                                          const V2ExamComputerLearningSessionPatchStart& patch) {
    // The session id becomes the last path segment: session "s1" is patched at
    // v2/exam-computer/start/s1.
    return examCall(parser(), "PATCH", ApiPath("v2/exam-computer/start") / sessionId).json(patch);
}

Task<>
ApiProviderBase::patchV2ExamComputerFinish(const QString& sessionId,
                                           const V2ExamComputerLearningSessionPatchEnd& patch) {
    return examCall(parser(), "PATCH", ApiPath("v2/exam-computer/finish") / sessionId).json(patch);
}

Task<Ref<V2ExamComputer>> ApiProviderBase::deleteV2ExamComputerCurrentLearningSession() {
    return examCall(parser(), "DELETE", "v2/exam-computer/current-learning-session");
}

Task<> ApiProviderBase::postV2ExamComputerQuestionAnswer(const V2QuestionAnswersPost& post) {
    return examCall(parser(), "POST", "v2/exam-computer/question-answer").json(post);
}

} // namespace quarn
