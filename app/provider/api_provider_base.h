/*
 * Declares the typed calls to the backend, whose tasks end with decoded records, lists of them,
 * raw bytes or nothing. The object refers to a Backend and owns an ApiParser built on that
 * backend's HTTP client and on the object itself. ApiProvider declares methods of the same names
 * for many endpoints: these call the base method for the transfer and then store the answer and
 * notify. The methods here are not virtual, so the static type of the object decides which one
 * runs, and a call through ApiProviderBase goes past the storing.
 */
#pragma once

#include "app/models/list.h"
#include "app/models/records/fwd.h"
#include "app/network/http_message.h"
#include "core/notifier.h"
#include "core/task.h"

namespace quarn {

// Forward declarations are enough, because this header uses these types only through references
// and a smart pointer. Files that include it therefore need not compile the network headers.
class ApiParser;
class Backend;
class MultipartBody;
struct MultipartFile;

/// The REST interface of the backend: one method for each endpoint, named by its verb and path.
/// A method only sends. It notifies the listeners when the answer has arrived and throws
/// `HttpFailure` or `DecodeError` otherwise. A request goes on when its caller stops waiting.
class ApiProviderBase : public Notifier {
public:
    // The backend is kept by reference and must outlive this object. The parser receives `*this`
    // while the object is still being built, when no part of a derived class exists yet.
    explicit ApiProviderBase(Backend& backend);
    // Defaulted in the source file, where ApiParser is a complete type. `std::unique_ptr` needs
    // the full type to delete its object, so a destructor defined here would not compile with the
    // forward declaration alone.
    ~ApiProviderBase() override;

    /// The session, the base URLs and the sockets.
    Backend& backend() const { return m_backend; }
    /// For `ApiParser::getBinary`.
    ApiParser& parser() const { return *m_parser; }
    /// The signed-in account's answers that wait in the offline queue, oldest first.
    List<V2QuestionAnswerPost> queuedAnswers() const;

    // Start and sign-in
    Task<Ref<V2AppConfig>> getAppSettings();
    // ApiProvider replaces its whole list with this answer, and its choice of the display language
    // searches that list.
    Task<List<V2Language>> getV2Languages();
    Task<Ref<V2AuthTicketInfo>> getV2AuthTicket(const QString& code);
    Task<Ref<V2AuthToken>> postV2AuthAuthToken(const V2AuthPost& post);

    // The learner's profile
    Task<Ref<V2Student>> getV2Student();
    Task<Ref<V2Student>> patchV2StudentGoal(const V2StudentGoalPatch& patch);
    // The answer is the list of question catalogs and not the student. ApiProvider passes it
    // through the same storing step as the answer of `getV2StudentQuestionCatalogs`.
    Task<List<V2QuestionCatalog>> patchV2StudentLanguage(const V2StudentLanguagePatch& patch);
    Task<List<V2Salutation>> getV2StudentBackholdSalutations();
    Task<List<V2Nationality>> getV2StudentBackholdNationalities();
    Task<> deleteUser();

    // Learning
    Task<List<V2QuestionCatalog>> getV2StudentQuestionCatalogs();
    // A catalog can have several versions, so the first id names the catalog and the second the
    // version to select in it. Both are plain integers, and the compiler does not notice when they
    // are swapped.
    Task<List<V2QuestionCatalog>> patchV2StudentQuestionCatalog(qint64 catalogId, qint64 versionId);
    // The history can lack answers that still wait in the offline queue. ApiProvider adds those
    // from `queuedAnswers()` before the question calculator gets the record.
    Task<Ref<V2QuestionProgress>> getV2StudentQuestionProgress();
    Task<> postV2StudentQuestionAnswers(const V2QuestionAnswersPost& post);
    Task<> putV2StudentQuestionSave(qint64 questionId, const V2SavedQuestionPut& put);
    Task<> deleteV2StudentQuestionSave(qint64 questionId);
    Task<Ref<V2LearningSession>>
    postV2StudentLearningSession(const V2StudentLearningSessionPut& put);
    Task<> patchV2StudentLearningSessionFinish(const QString& sessionId,
                                               const V2StudentLearningSessionPatchEnd& patch);
    Task<List<V2LearningResource>> getV2StudentLearningResources();
    Task<> postV2StudentLearningResourcesView(const QString& resourceId,
                                              const V2LearningResourceViewPost& post);
    Task<Ref<V2OvosToken>> getV2StudentOvosToken();
    // Request and answer share one record type.
    Task<Ref<TextToSpeechPost>> postTextToSpeech(const TextToSpeechPost& post);

    // The driving school
    Task<Ref<V2StudentEducation>> getV2StudentEducation();
    Task<List<V2StudentEducationDrivingLessonTrackPoint>>
    getV2StudentEducationTrack(qint64 trackId);
    Task<List<V2Chat>> getV2Chats();
    // Gives the messages exchanged with one receiver, while `getV2Chats` gives the chats
    // themselves.
    Task<List<V2ChatMessage>> getV2ChatHistory(const QString& receiverId);

    // Notifications
    Task<List<V2Notification>> getV2StudentNotifications();
    Task<List<V2Notification>>
    patchV2StudentNotificationsRead(const QString& topic, const V2NotificationReadPatch& patch);
    Task<Ref<V2NotificationTopic>> putV2StudentNotificationTopicSubscription(const QString& topic);
    Task<Ref<V2NotificationTopic>>
    deleteV2StudentNotificationTopicSubscription(const QString& topic);
    Task<> putV2StudentFcmToken(const V2FcmToken& token);
    Task<> deleteV2StudentFcmToken(const V2FcmToken& token);

    // Feedback
    Task<List<V2FeedbackOptionCategory>> getV2StudentFeedbackOptionCategories();
    Task<Ref<entity::Feedback>> postV2StudentFeedback(const V2FeedbackPost& post);
    Task<> postV2StudentFeedbackDrivingSchool(const V2FeedbackDrivingSchoolPost& post);
    Task<> postV2StudentFeedbackLastDrivingLesson(const V2FeedbackDrivingLessonPost& post);
    Task<> postV2StudentFeedbackLastCourseLesson(const V2FeedbackCourseLessonPost& post);
    Task<> postV2StudentVote(const V2StudentVotePost& post);
    Task<Ref<V2EventLogEntry>> postV2StudentEventLogEntry(const V2EventLogEntryPost& post);
    Task<Ref<V2EventLogEntry>> getV2StudentEventLogEntryLastOccurrence(const QString& type);

    // The logbook. `ApiProvider` builds the forms.
    Task<Ref<V2Logbook>> getV2StudentLogbook(Offline offline = Offline::supported);
    // `requestId` names the creation and not the single try: after a try without an answer,
    // ApiProvider can send the same content under the id used before. Updates take no such id, as
    // the record's own id names their target.
    Task<Ref<V2LogbookEntry>> postV2StudentLogbookEntry(const MultipartBody& form,
                                                        const QByteArray& requestId = {});
    Task<Ref<V2LogbookEntry>> patchV2StudentLogbookEntry(const QString& id,
                                                         const MultipartBody& form);
    Task<> deleteV2StudentLogbookEntry(const QString& id);
    Task<List<V2LogbookEntryDataPoint>> getV2StudentLogbookEntryDataPoints(const QString& id);
    // A car travels as a record, while drives and companions travel as forms that can also carry
    // pictures.
    Task<Ref<V2LogbookCar>> postV2StudentLogbookCar(const V2LogbookCarPut& put,
                                                    const QByteArray& requestId = {});
    Task<Ref<V2LogbookCar>> patchV2StudentLogbookCar(const QString& id, const V2LogbookCarPut& put);
    Task<> deleteV2StudentLogbookCar(const QString& id);
    Task<Ref<V2LogbookCompanion>> postV2StudentLogbookCompanion(const MultipartBody& form,
                                                                const QByteArray& requestId = {});
    Task<Ref<V2LogbookCompanion>> patchV2StudentLogbookCompanion(const QString& id,
                                                                 const MultipartBody& form);
    // Answers with the companion, unlike the deletions of drives and cars. ApiProvider drops this
    // answer and removes the companion from its logbook by `id`.
    Task<Ref<V2LogbookCompanion>> deleteV2StudentLogbookCompanion(const QString& id);
    // The answer is a whole logbook, so ApiProvider replaces the object it holds. A Ref to the
    // earlier logbook does not show the new signature.
    Task<Ref<V2Logbook>> patchV2StudentLogbookApplicantSignature(const MultipartFile& signature);
    Task<Ref<V2Logbook>> patchV2StudentLogbookParentSignature(const MultipartFile& signature);
    Task<QByteArray> getV2StudentLogbookRangePdf();
    Task<QByteArray> getV2StudentLogbookListTypePdf(const QString& listTypes);
    Task<QByteArray> getV2StudentLogbookCompanionPdf(const QString& companionIds);
    Task<QByteArray> getV2StudentLogbookCarPdf(const QString& carIds);

    // The exam computer. All but the first carry `Exam::code`.
    Task<Ref<V2ExamComputerAuthToken>> postV2ExamComputerToken(const QString& connectionCode);
    // ApiProvider takes more than the record from this answer: the driving school goes to the
    // question calculator and the password to Exam.
    Task<Ref<V2ExamComputer>> getV2ExamComputer();
    Task<List<V2QuestionCatalog>> getV2ExamComputerQuestionCatalogs();
    Task<List<V2LearningSession>> getV2ExamComputerOpenLearningSessions();
    Task<Ref<V2LearningSession>>
    postV2ExamComputerLearningSession(const V2ExamComputerLearningSessionPut& put);
    // ApiProvider counts the session as started only after this task has ended without a failure.
    Task<> patchV2ExamComputerStart(const QString& sessionId,
                                    const V2ExamComputerLearningSessionPatchStart& patch);
    Task<> patchV2ExamComputerFinish(const QString& sessionId,
                                     const V2ExamComputerLearningSessionPatchEnd& patch);
    // Takes no session id, unlike the start and the finish, and answers with the exam computer.
    Task<Ref<V2ExamComputer>> deleteV2ExamComputerCurrentLearningSession();
    Task<> postV2ExamComputerQuestionAnswer(const V2QuestionAnswersPost& post);

    // Staff
    Task<Ref<entity::User>> getUser();
    Task<List<entity::Course>> getUserCourses();
    Task<List<entity::DrivingLesson>> getUserDrivingLessons();
    Task<Ref<entity::File>> postUserImage(const MultipartFile& file);
    Task<List<entity::Employee>> getEmployeeColleagues();
    /// `start` and `end` are dates in the form "dd.MM.yyyy".
    Task<Ref<EmployeeAppointments>> getEmployeeColleagueAppointments(const QString& employeeId,
                                                                     const QString& start,
                                                                     const QString& end);
    /// One page of 50 learners, newest first.
    Task<List<entity::Student>> getEmployeeStudents(qint64 offset, const QString& query);
    Task<Ref<entity::Student>> getEmployeeStudentDetails(const QString& studentId);
    Task<> patchEmployeeStudentProfilePicture(const QString& studentId,
                                              const EmployeeStudentPicturePatch& patch);
    // Learner, driving lesson and topic together name what is changed. All three ids are strings,
    // so a wrong order compiles and shows only in the request.
    Task<Ref<entity::TrainingCardTopicStudent>>
    putEmployeeStudentTrainingCard(const QString& studentId, const QString& drivingLessonId,
                                   const QString& topicId,
                                   const EmployeeStudentTrainingCardPost& post);
    // The lesson comes first here and the learner second, the other way round than in
    // `putEmployeeStudentTrainingCard`.
    Task<Ref<entity::CourseLessonStudent>>
    putEmployeeCourseLessonStudent(const QString& courseLessonId, const QString& studentId,
                                   const CourseLessonPatch& patch);
    Task<> patchEmployeeCourseLessonStudentSignature(const QString& courseLessonId,
                                                     const QString& studentId,
                                                     const SignaturePatch& patch);
    Task<> patchEmployeeDrivingLessonEmployeeSignature(const QString& drivingLessonId,
                                                       const QString& employeeId,
                                                       const SignaturePatch& patch);
    Task<> patchEmployeeDrivingLessonStudentSignature(const QString& drivingLessonId,
                                                      const QString& studentId,
                                                      const SignaturePatch& patch);

private:
    // Not owned. `backend()` hands it out for changes even from a const object, since constness
    // does not reach through a reference.
    Backend& m_backend;
    // The only owner of the parser, which also keeps this class from being copied. Members are
    // destroyed before the base class, so the Notifier part outlives the parser.
    std::unique_ptr<ApiParser> m_parser;
};

} // namespace quarn
