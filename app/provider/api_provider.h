#pragma once

#include "app/models/ordered_map.h"
#include "app/network/http_failure.h"
#include "app/provider/api_provider_base.h"
#include "app/provider/unanswered_creations.h"
#include "core/clock.h"

#include <QMultiHash>
#include <QSet>

#include <map>

namespace quarn {

class ImageCacheFiller;
class QuestionCalculator;
struct MappedFeature;

/// What the store needs from the layers above it. Every member may be left empty.
struct ApiProviderHooks {
    /// Whether this edition offers the partner learning app.
    bool offersPartnerApp = false;
    /// Fetches the picture at an address into the shared picture cache.
    std::function<Task<>(QString url)> cachePicture = {};
    /// Removes a notification from the system's notification area.
    std::function<void(const QString& id)> dismissNotification = {};
};

/// The store of everything that is loaded for the signed-in person or the exam computer. A method
/// with the name of an endpoint sends, keeps the result and notifies; when it fails, the store is
/// as it was. Those marked "at once" change the store before they send, and the change stays.
class ApiProvider : public ApiProviderBase {
public:
    explicit ApiProvider(Backend& backend, ApiProviderHooks hooks = {});
    ~ApiProvider() override;

    // What is loaded. A `Ref` is null and a `List` empty until its request has answered.
    const Ref<V2Student>& student() const { return m_person.student; }
    const Ref<entity::User>& user() const { return m_person.user; }
    const List<V2Language>& languages() const { return m_languages; }
    const List<V2QuestionCatalog>& questionCatalogs() const { return m_person.questionCatalogs; }
    QuestionCalculator& questionCalculator() const { return *m_questionCalculator; }
    const List<V2LearningResource>& learningResources() const { return m_person.learningResources; }
    const Ref<V2StudentEducation>& education() const { return m_person.education; }
    /// True until the first request for the education has ended, however it ended.
    bool isLoadingEducation() const { return m_person.loadingEducation; }
    const List<V2Chat>& chats() const { return m_person.chats; }
    const List<V2Notification>& notifications() const { return m_person.notifications; }
    const List<V2FeedbackOptionCategory>& feedbackOptionCategories() const {
        return m_person.feedbackOptionCategories;
    }
    const Ref<V2Logbook>& logbook() const { return m_person.logbook; }
    const List<V2Salutation>& salutations() const { return m_person.salutations; }
    const List<V2Nationality>& nationalities() const { return m_person.nationalities; }
    const List<entity::Employee>& colleagues() const { return m_person.colleagues; }
    const List<entity::Course>& courses() const { return m_person.courses; }
    /// Never null: a placeholder without an id until the record is loaded.
    const Ref<V2ExamComputer>& examComputer() const { return m_person.examComputer; }
    const List<V2LearningSession>& openLearningSessions() const {
        return m_person.openLearningSessions;
    }
    /// The sessions that were started on this exam computer.
    const QSet<QString>& startedLearningSessionIds() const {
        return m_person.startedLearningSessionIds;
    }
    ImageCacheFiller& imageCacheFiller() const { return *m_imageCacheFiller; }

    /// The school's colours, if it has its own: those of the loaded learner, else the ones
    /// remembered from the last. The light and the dark theme are built from them.
    const Ref<V2ColorScheme>& lightColorScheme() const { return m_lightColorScheme; }
    const Ref<V2ColorScheme>& darkColorScheme() const { return m_darkColorScheme; }

    // Language
    /// The record of the interface's language, else of German, else the first; null if none is
    /// loaded.
    Ref<V2Language> language() const;
    /// The text in the current language, else in German.
    std::optional<QString> localize(const LocalizedText& texts) const;
    /// The value in the current language, else the first one.
    std::optional<QString> localizeOld(const List<entity::Localization>& localizations) const;
    Task<List<V2Language>> getV2Languages();
    /// At once. Switches the interface's language too.
    Task<> patchV2StudentLanguage(V2StudentLanguagePatch patch);
    /// Offers the computer's language to a learner who still has the default, German alone.
    Task<> patchV2StudentLanguagePreferred(QString languageCode);

    // What is switched on
    bool isFeatureEnabled(const MappedFeature& feature) const;
    bool isAnyFeatureEnabled(const std::vector<MappedFeature>& features) const;
    bool isEmployee() const;
    bool ovosEnabled() const;
    bool canDecideQuestionCatalogVersion() const;
    bool isReviewDialogEnabled() const;
    /// The desktop has no store that could ask for a review, so this does nothing.
    void showReviewDialog() const {}
    /// Posts feedback on the app. One who gives every star and adds no word is first asked for a
    /// review, where the school allows it.
    Task<> postAppFeedback(V2FeedbackPost post);
    /// Whether the backend knows for sure that the learner was never asked for feedback.
    Task<bool> shouldShowFeedbackDialog();

    // Sign-in and sign-out
    Task<Ref<V2AuthToken>> postV2AuthAuthToken(V2AuthPost post);
    /// Starts a session with a token from the hand-off channel. Throws if it is empty.
    void signIn(const QString& token);
    /// Removes the token and all that the store, the learning model and the response cache hold of
    /// the person. Their queued writes wait for their next sign-in.
    void signOut();
    /// Notifies after each `signOut`, also the one that a 401 for the learner's profile causes.
    const Notifier& signedOut() const { return m_signedOut; }

    // The learner
    /// Also takes over the learner's language and the school's colours and learning algorithm.
    Task<Ref<V2Student>> getV2Student();
    Task<List<V2Salutation>> getV2StudentBackholdSalutations();
    Task<List<V2Nationality>> getV2StudentBackholdNationalities();
    Task<Ref<V2StudentEducation>> getV2StudentEducation();
    Task<List<V2FeedbackOptionCategory>> getV2StudentFeedbackOptionCategories();

    // Learning
    Task<List<V2QuestionCatalog>> getV2StudentQuestionCatalogs();
    /// At once.
    Task<> patchV2StudentQuestionCatalog(qint64 catalogId, qint64 versionId);
    /// Answers that still wait in the offline queue count too.
    Task<Ref<V2QuestionProgress>> getV2StudentQuestionProgress();
    /// Replaces the answers on this computer with generated ones, for a demonstration account.
    void insertFakeLearningData();
    /// At once. Never fails: an upload that does not get through is queued.
    Task<> postV2StudentQuestionAnswers(V2QuestionAnswersPost post);
    /// At once.
    Task<> putV2StudentQuestionSave(qint64 questionId, V2SavedQuestionPut put);
    /// At once.
    Task<> deleteV2StudentQuestionSave(qint64 questionId);
    Task<List<V2LearningResource>> getV2StudentLearningResources();
    /// Up to `count` questions to practise, from the modules that the learner's goal names. An
    /// empty `difficultyIds` allows every difficulty.
    List<V2Question> calculateRecommendedQuestions(const QList<qint64>& difficultyIds,
                                                   int count) const;

    // Chats and notifications
    Task<List<V2Chat>> getV2Chats();
    /// Becomes the `latestMessages` of the chats with that receiver.
    Task<List<V2ChatMessage>> getV2ChatHistory(QString receiverId);
    Task<List<V2Notification>> getV2StudentNotifications();
    /// Keeps a notification that arrived as a push message, unless its id is known.
    void addNotification(const Ref<V2Notification>& notification);
    /// At once. Marks the topic's notifications as read; a failure is only logged.
    Task<> clearNotifications(ParsedRemoteMessageTopic topic);
    /// At once.
    Task<> putV2StudentNotificationTopicSubscription(QString topic);
    /// At once.
    Task<> deleteV2StudentNotificationTopicSubscription(QString topic);

    // The logbook. A signature is the bytes of a picture. After a save that got no answer, the
    // logbook is loaded again, by itself and as soon as the backend answers anything, until the
    // backend has told what it holds.
    using Signature = std::optional<QByteArray>;
    Task<Ref<V2Logbook>> getV2StudentLogbook();
    /// Calls that share a `requestId` create one drive, and all get the first answer. So do calls
    /// for the same drive after one that got no answer, whatever their `requestId`.
    Task<Ref<V2LogbookEntry>> postV2StudentLogbookEntryWithSignatures(V2LogbookEntryPut put,
                                                                      Signature companion,
                                                                      Signature student,
                                                                      QByteArray requestId = {});
    Task<Ref<V2LogbookEntry>> patchV2StudentLogbookEntryWithSignatures(QString id,
                                                                       V2LogbookEntryPut put,
                                                                       Signature companion,
                                                                       Signature student);
    /// At once.
    Task<> deleteV2StudentLogbookEntry(QString id);
    /// Creates one car, as the drive and the companion are created.
    Task<Ref<V2LogbookCar>> postV2StudentLogbookCar(V2LogbookCarPut put, QByteArray requestId = {});
    Task<Ref<V2LogbookCar>> patchV2StudentLogbookCar(QString id, V2LogbookCarPut put);
    Task<> deleteV2StudentLogbookCar(QString id);
    /// The form that created a record under `requestId` has been discarded: no queued write of its
    /// tries is sent again. A try that got no answer may have made the record all the same.
    void withdrawCreation(const QByteArray& requestId);
    /// Creates one companion, as the drive is created.
    Task<Ref<V2LogbookCompanion>>
    postV2StudentLogbookCompanionWithSignatures(V2LogbookCompanionPut put, Signature application,
                                                QByteArray requestId = {});
    Task<Ref<V2LogbookCompanion>>
    patchV2StudentLogbookCompanionWithSignatures(QString id, V2LogbookCompanionPut put,
                                                 Signature application);
    Task<> deleteV2StudentLogbookCompanion(QString id);
    Task<Ref<V2Logbook>> patchV2StudentLogbookApplicantSignature(QByteArray signature);
    Task<Ref<V2Logbook>> patchV2StudentLogbookParentSignature(QByteArray signature);

    // The exam computer
    /// Also saves the administrator's password in `Exam`.
    Task<Ref<V2ExamComputer>> getV2ExamComputer();
    Task<List<V2QuestionCatalog>> getV2ExamComputerQuestionCatalogs();
    Task<List<V2LearningSession>> getV2ExamComputerOpenLearningSessions();
    Task<> patchV2ExamComputerStart(QString sessionId,
                                    V2ExamComputerLearningSessionPatchStart patch);

    // Staff
    Task<Ref<entity::User>> getUser();
    Task<List<entity::Course>> getUserCourses();
    Task<List<entity::Employee>> getEmployeeColleagues();
    Task<Ref<entity::File>> uploadImage(QString filePath);
    Task<Ref<entity::File>> uploadImageFromRam(QByteArray picture);

    /// The picture as the PNG file "image.png". Throws if the bytes are no picture.
    static MultipartFile multipartFilePngFromBytes(const QByteArray& picture);

private:
    /// A write of the logbook that got no answer and that nothing sends again by itself.
    struct WriteInDoubt {
        Completer<HttpResponse> outcome;
        /// The failure that left it in doubt. If the backend lacks the write, its outcome fails
        /// as `notReceived` with the same cause.
        HttpFailure cause;
        /// Whether a logbook that the backend gives holds what the write made.
        std::function<bool(const V2Logbook&)> shows;
        /// The reloads begun before it, which cannot tell its outcome.
        int reloadsBefore = 0;
    };

    /// All that a sign-out forgets.
    struct PersonalData {
        Ref<V2Student> student;
        Ref<entity::User> user;
        List<V2QuestionCatalog> questionCatalogs;
        List<V2LearningResource> learningResources;
        Ref<V2StudentEducation> education;
        bool loadingEducation = true;
        List<V2Chat> chats;
        List<V2Notification> notifications;
        QSet<QString> topicsBeingCleared;
        List<V2FeedbackOptionCategory> feedbackOptionCategories;
        Ref<V2Logbook> logbook;
        /// A save of the logbook got no answer, so the backend may hold what the store lacks.
        bool logbookInDoubt = false;
        bool reloadingLogbook = false;
        /// The reloads in doubt in a row that got no answer, which lengthen the wait for the next.
        int unansweredReloads = 0;
        /// The next reload in doubt, if nothing brings it on sooner.
        Timer logbookReload;
        UnansweredCreations unansweredCreations;
        /// By request id, or a key of its own for an update: the writes in doubt that no queue
        /// sends again, whose outcome the next reload in doubt tells.
        std::map<QByteArray, WriteInDoubt> writesInDoubt;
        /// Counts the reloads in doubt begun, so that one judges only the writes before it.
        int reloadsBegun = 0;
        /// For a caller's request id, those of earlier tries under which the store sent its record.
        QMultiHash<QByteArray, QByteArray> creationRequestIds;
        List<V2Salutation> salutations;
        List<V2Nationality> nationalities;
        List<entity::Employee> colleagues;
        List<entity::Course> courses;
        Ref<V2ExamComputer> examComputer;
        List<V2LearningSession> openLearningSessions;
        QSet<QString> startedLearningSessionIds;
    };

    /// Awaits `fetch`, hands its result to `store` (a function, or a field to assign) and
    /// notifies. An answer that outlived its session is returned but not stored.
    template <class T, class Store>
    Task<T> fetchNotifyListeners(Task<T> fetch, Store store);
    int sessionGeneration() const;

    void forgetPerson();
    void storeStudent(const Ref<V2Student>& student);
    Task<List<V2QuestionCatalog>> fetchCatalogs(Task<List<V2QuestionCatalog>> fetch);
    void setSubscribed(const QString& topic, bool subscribed);
    Task<Ref<V2LogbookEntry>> fetchLogbookEntry(Task<Ref<V2LogbookEntry>> fetch);
    Task<Ref<V2LogbookCompanion>> fetchLogbookCompanion(Task<Ref<V2LogbookCompanion>> fetch);
    Task<Ref<V2LogbookCar>> fetchLogbookCar(Task<Ref<V2LogbookCar>> fetch);
    void storeCar(const Ref<V2LogbookCar>& car);
    /// The offline queue sends a car again whose save got no answer: its answer is the car as
    /// the backend holds it, which the list shows then.
    Task<> storeCarWhenSent(Task<HttpResponse> outcome);
    /// Sends `create` with the request id of an unanswered try at the same `content`, if there is
    /// one, and remembers it while it gets no answer.
    ///
    /// A create that is not queued gives `shows`, which tells whether a reloaded logbook holds
    /// the record that it made among the records that were not there `before`.
    template <class T>
    Task<T>
    createOnce(QString collection, QByteArray content, QByteArray requestId,
               std::function<Task<T>(QByteArray requestId)> create,
               std::function<bool(const V2Logbook&, const QSet<QString>& before)> shows = {});
    /// Awaits `write`, which is not queued. Without an answer it throws an `UnansweredWrite` whose
    /// outcome the next reload in doubt tells by `shows`, unless an answer under `key` comes first.
    template <class T>
    Task<T> untilReloadTells(Task<T> write, QByteArray key,
                             std::function<bool(const V2Logbook&)> shows);
    /// Whether a logbook shows a `signature` other than the one that the store holds now.
    std::function<bool(const V2Logbook&)> signedAnew(Ref<V2Image> V2Logbook::* signature);
    /// Settles the writes in doubt by `logbook`, as a reload in doubt gave it, that were in doubt
    /// before `reload` began.
    void judgeWritesInDoubt(const V2Logbook& logbook, int reload);
    /// Puts the logbook in doubt when `save` gets no answer.
    template <class T>
    Task<T> savingLogbook(Task<T> save);
    /// The backend may hold more than the store: a reload follows, see `planLogbookReload`.
    void doubtLogbook();

    /// While in doubt, the logbook loads again by itself: after 5 s, then twice as long after each
    /// reload that gets no answer, up to 5 minutes. The backend's answer to anything and a network
    /// that the computer joins bring it on at once.
    void planLogbookReload();
    void reloadLogbookInDoubt();
    /// Loads the logbook, which stays in doubt unless the backend gives it or refuses it for good.
    /// The response cache cannot stand in for it, since it knows only what the store knew.
    Task<> reloadLogbook();

    ApiProviderHooks m_hooks;
    PersonalData m_person;
    List<V2Language> m_languages;
    Ref<V2ColorScheme> m_lightColorScheme;
    Ref<V2ColorScheme> m_darkColorScheme;
    std::unique_ptr<QuestionCalculator> m_questionCalculator;
    std::unique_ptr<ImageCacheFiller> m_imageCacheFiller;
    Notifier m_signedOut;
    Timer m_dayWatch;
};

} // namespace quarn
