/*
 * Holds the requests of the learner's side of the app: sign-in, profile, question catalogs,
 * answers, chats, notifications and feedback. A method describes its request with a Call, whose
 * conversion to the declared Task type picks between a plain send and a fetch that decodes a
 * record. Methods that set no offline policy keep the default of the request. Answers are special:
 * they may wait in the offline queue, and queuedAnswers() reads them back from there.
 */
#include "app/models/records/entities.h"
#include "app/models/records/transfer.h"
#include "app/network/backend.h"
#include "app/provider/api_provider_base.h"
#include "app/provider/endpoints/call.h"
#include "app/provider/queued_answers.h"

namespace quarn {
namespace {

// Shared by the method that posts answers and by answersIn(), which recognizes queued answers by
// this path. If the two differed, waiting answers would go unnoticed.
constexpr char kAnswersPath[] = "v2/student/question/answers";

} // namespace

// Gives the answers that are still waiting to be sent, decoded afresh from the pending writes on
// each call.
List<V2QuestionAnswerPost> ApiProviderBase::queuedAnswers() const {
    return answersIn(m_backend.offlineQueue().pending());
}

// Flattens the queued posts into one list in queue order: a post with 3 answers, some other write
// and a post with 2 answers give 5 answers. The result is empty if no answers are queued.
List<V2QuestionAnswerPost> answersIn(const std::vector<QueuedWrite>& writes) {
    List<V2QuestionAnswerPost> answers;
    for (const QueuedWrite& write : writes) {
        // The body is decoded as the same type that postV2StudentQuestionAnswers encodes, so a
        // change of that record must suit both places. Writes to other paths are skipped before
        // decoding, as their bodies have other shapes.
        if (write.request.path.encoded() == kAnswersPath)
            answers.appendAll(decodeRecord<V2QuestionAnswersPost>(write.request.body)->answers);
    }
    return answers;
}

Task<Ref<V2AppConfig>> ApiProviderBase::getAppSettings() {
    return Call(parser(), "GET", "app/settings");
}

Task<List<V2Language>> ApiProviderBase::getV2Languages() {
    return Call(parser(), "GET", "v2/languages");
}

Task<Ref<V2AuthTicketInfo>> ApiProviderBase::getV2AuthTicket(const QString& code) {
    // The code goes into the path through withSecret() instead of the / operator that ordinary ids
    // use.
    return Call(parser(), "GET", ApiPath("v2/auth/ticket").withSecret(code))
        .offline(Offline::never);
}

Task<Ref<V2AuthToken>> ApiProviderBase::postV2AuthAuthToken(const V2AuthPost& post) {
    // json() encodes the record at once, so the Call keeps no reference to the caller's post. The
    // policy keeps a sign-in out of the offline queue.
    return Call(parser(), "POST", "v2/auth/auth-token").json(post).offline(Offline::never);
}

Task<Ref<V2Student>> ApiProviderBase::getV2Student() {
    return Call(parser(), "GET", "v2/student");
}

// The reply is the whole student record, not just the goal, so a caller can replace its copy with
// it.
Task<Ref<V2Student>> ApiProviderBase::patchV2StudentGoal(const V2StudentGoalPatch& patch) {
    return Call(parser(), "PATCH", "v2/student/goal").json(patch);
}

// Answers with question catalogs rather than the student, which spares the caller a separate fetch
// after the switch.
Task<List<V2QuestionCatalog>>
ApiProviderBase::patchV2StudentLanguage(const V2StudentLanguagePatch& patch) {
    return Call(parser(), "PATCH", "v2/student/language").json(patch);
}

Task<List<V2Salutation>> ApiProviderBase::getV2StudentBackholdSalutations() {
    return Call(parser(), "GET", "v2/student/backhold/salutations");
}

Task<List<V2Nationality>> ApiProviderBase::getV2StudentBackholdNationalities() {
    return Call(parser(), "GET", "v2/student/backhold/nationalities");
}

Task<> ApiProviderBase::deleteUser() {
    // Never queued, so an account deletion cannot go out later from the offline queue.
    return Call(parser(), "DELETE", "user").offline(Offline::never);
}

Task<List<V2QuestionCatalog>> ApiProviderBase::getV2StudentQuestionCatalogs() {
    return Call(parser(), "GET", "v2/student/question/catalogs");
}

Task<List<V2QuestionCatalog>> ApiProviderBase::patchV2StudentQuestionCatalog(qint64 catalogId,
                                                                             qint64 versionId) {
    // Catalog 7 with version 12 gives the path v2/student/question/7/catalog and the query
    // questionCatalogVersionID=12. The version is turned into text because it is a query value,
    // whereas the path takes the number itself.
    return Call(parser(), "PATCH", ApiPath("v2/student/question") / catalogId / "catalog")
        .query({{"questionCatalogVersionID", QString::number(versionId)}});
}

Task<Ref<V2QuestionProgress>> ApiProviderBase::getV2StudentQuestionProgress() {
    return Call(parser(), "GET", "v2/student/question/progress");
}

Task<> ApiProviderBase::postV2StudentQuestionAnswers(const V2QuestionAnswersPost& post) {
    // This policy lets the answers wait in the offline queue, where answersIn() finds them.
    return Call(parser(), "POST", kAnswersPath).json(post).offline(Offline::persistent);
}

// Saving and unsaving share one path and differ in the method: question 42 uses
// v2/student/question/42/save for both. Only the PUT has a body.
Task<> ApiProviderBase::putV2StudentQuestionSave(qint64 questionId, const V2SavedQuestionPut& put) {
    return Call(parser(), "PUT", ApiPath("v2/student/question") / questionId / "save").json(put);
}

Task<> ApiProviderBase::deleteV2StudentQuestionSave(qint64 questionId) {
    return Call(parser(), "DELETE", ApiPath("v2/student/question") / questionId / "save");
}

Task<Ref<V2LearningSession>>
ApiProviderBase::postV2StudentLearningSession(const V2StudentLearningSessionPut& put) {
    return Call(parser(), "POST", "v2/student/learning-session").json(put);
}

Task<> ApiProviderBase::patchV2StudentLearningSessionFinish(
    const QString& sessionId, const V2StudentLearningSessionPatchEnd& patch) {
    // The session is named in the path, while the body holds just the data of its end.
    return Call(parser(), "PATCH", ApiPath("v2/student/learning-session/finish") / sessionId)
        .json(patch);
}

Task<List<V2LearningResource>> ApiProviderBase::getV2StudentLearningResources() {
    return Call(parser(), "GET", "v2/student/learning-resources");
}

Task<> ApiProviderBase::postV2StudentLearningResourcesView(const QString& resourceId,
                                                           const V2LearningResourceViewPost& post) {
    // The id stands between two fixed segments: resource "r1" gives
    // v2/student/learning-resources/r1/view.
    return Call(parser(), "POST", ApiPath("v2/student/learning-resources") / resourceId / "view")
        .json(post);
}

Task<Ref<V2OvosToken>> ApiProviderBase::getV2StudentOvosToken() {
    return Call(parser(), "GET", "v2/student/ovos/token").offline(Offline::never);
}

Task<Ref<TextToSpeechPost>> ApiProviderBase::postTextToSpeech(const TextToSpeechPost& post) {
    // The reply is decoded as the same record type that is sent.
    return Call(parser(), "POST", "text-to-speech").json(post).offline(Offline::never);
}

Task<Ref<V2StudentEducation>> ApiProviderBase::getV2StudentEducation() {
    return Call(parser(), "GET", "v2/student/education");
}

Task<List<V2StudentEducationDrivingLessonTrackPoint>>
ApiProviderBase::getV2StudentEducationTrack(qint64 trackId) {
    return Call(parser(), "GET", ApiPath("v2/student/education/track") / trackId);
}

Task<List<V2Chat>> ApiProviderBase::getV2Chats() {
    return Call(parser(), "GET", "v2/chats");
}

Task<List<V2ChatMessage>> ApiProviderBase::getV2ChatHistory(const QString& receiverId) {
    // The chat is addressed by its receiver's id, the same id by which ApiProvider finds the chat
    // that takes the messages.
    return Call(parser(), "GET", ApiPath("v2/chat/history") / receiverId);
}

Task<List<V2Notification>> ApiProviderBase::getV2StudentNotifications() {
    return Call(parser(), "GET", "v2/student/notifications");
}

// Marks a whole topic as read and returns a list of notifications. ApiProvider::clearNotifications
// stores that list as the new local state, and passes an empty patch.
Task<List<V2Notification>>
ApiProviderBase::patchV2StudentNotificationsRead(const QString& topic,
                                                 const V2NotificationReadPatch& patch) {
    return Call(parser(), "PATCH", ApiPath("v2/student/notifications") / topic / "read")
        .json(patch);
}

Task<Ref<V2NotificationTopic>>
ApiProviderBase::putV2StudentNotificationTopicSubscription(const QString& topic) {
    // PUT subscribes and DELETE unsubscribes on this same path. Both answer with the topic's
    // record, which the overrides in ApiProvider do not use, since they set the local flag
    // beforehand.
    return Call(parser(), "PUT", ApiPath("v2/student/notification-topic") / topic / "subscription");
}

Task<Ref<V2NotificationTopic>>
ApiProviderBase::deleteV2StudentNotificationTopicSubscription(const QString& topic) {
    return Call(parser(), "DELETE",
                ApiPath("v2/student/notification-topic") / topic / "subscription");
}

Task<> ApiProviderBase::putV2StudentFcmToken(const V2FcmToken& token) {
    return Call(parser(), "PUT", "v2/student/fcm-token").json(token);
}

Task<> ApiProviderBase::deleteV2StudentFcmToken(const V2FcmToken& token) {
    // This DELETE carries a body, because the path does not say which token is to be removed.
    return Call(parser(), "DELETE", "v2/student/fcm-token").json(token);
}

Task<List<V2FeedbackOptionCategory>> ApiProviderBase::getV2StudentFeedbackOptionCategories() {
    return Call(parser(), "GET", "v2/student/feedback/option-categories");
}

// Returns the stored feedback record, unlike the more specific feedback requests below, which
// report just success or failure.
Task<Ref<entity::Feedback>> ApiProviderBase::postV2StudentFeedback(const V2FeedbackPost& post) {
    return Call(parser(), "POST", "v2/student/feedback").json(post);
}

Task<>
ApiProviderBase::postV2StudentFeedbackDrivingSchool(const V2FeedbackDrivingSchoolPost& post) {
    return Call(parser(), "POST", "v2/student/feedback/driving-school").json(post);
}

Task<>
ApiProviderBase::postV2StudentFeedbackLastDrivingLesson(const V2FeedbackDrivingLessonPost& post) {
    return Call(parser(), "POST", "v2/student/feedback/last-driving-lesson").json(post);
}

Task<>
ApiProviderBase::postV2StudentFeedbackLastCourseLesson(const V2FeedbackCourseLessonPost& post) {
    return Call(parser(), "POST", "v2/student/feedback/last-course-lesson").json(post);
}

Task<> ApiProviderBase::postV2StudentVote(const V2StudentVotePost& post) {
    return Call(parser(), "POST", "v2/student/vote").json(post);
}

Task<Ref<V2EventLogEntry>>
ApiProviderBase::postV2StudentEventLogEntry(const V2EventLogEntryPost& post) {
    return Call(parser(), "POST", "v2/student/event-log-entry").json(post);
}

Task<Ref<V2EventLogEntry>>
ApiProviderBase::getV2StudentEventLogEntryLastOccurrence(const QString& type) {
    // The event type is the last path segment, so the reply concerns a single type.
    return Call(parser(), "GET", ApiPath("v2/student/event-log-entry/last-occurrence") / type);
}

} // namespace quarn
