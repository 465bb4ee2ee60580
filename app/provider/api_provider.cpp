/*
 * Keeps the session and the learner's profile in step with the backend. Signing in or out first
 * drops everything held for the previous person, then notifies the listeners. Profile requests go
 * through `fetchNotifyListeners`, which stores an answer only while the session that asked for it
 * lasts. The school's colours are also kept in preferences, so they are there at the next start
 * before any request has answered.
 */
#include "app/provider/api_provider.h"

#include "app/learning/question_calculator.h"
#include "app/models/codec.h"
#include "app/models/features.h"
#include "app/models/records/entities.h"
#include "app/models/records/transfer.h"
#include "app/network/backend.h"
#include "app/network/http_failure.h"
#include "app/provider/api_provider_fetch.h"
#include "app/provider/image_cache_filler.h"
#include "core/log.h"
#include "core/preferences/preference.h"
#include "intl_extractor/intl_localizations.h"

// The session and the learner's profile. The other areas have a file each beside this one.

namespace quarn {
namespace {

// Copies of the school's colours, which every sign-in brings again.
constexpr StringPreference kLightScheme("white_label_color_scheme_light", PreferenceKind::copy);
constexpr StringPreference kDarkScheme("white_label_color_scheme_dark", PreferenceKind::copy);

// Gives null both when nothing is stored and when the stored text cannot be decoded, so a damaged
// preference costs the colours but does not stop the constructor.
Ref<V2ColorScheme> rememberedScheme(const StringPreference& preference) {
    try {
        if (const std::optional<QString> json = preference.value())
            return decodeRecord<V2ColorScheme>(json->toUtf8());
    } catch (const std::exception& failure) {
        logWarning("Could not read " + preference.key(), failure);
    }
    return {};
}

// A null scheme removes the stored copy; otherwise the colours of an earlier school would return
// at the next start. The write is launched, not awaited.
void rememberScheme(const StringPreference& preference, const Ref<V2ColorScheme>& scheme) {
    launch(scheme ? preference.set(QString::fromUtf8(encodeJson(scheme))) : preference.remove());
}

// Fills the school and its algorithm as well, so that code reading through `examComputer()` finds
// no null on the way before the record is loaded.
Ref<V2ExamComputer> placeholderExamComputer() {
    const Ref<V2LearningAlgorithm> algorithm = V2LearningAlgorithm{
        .maxLevelUpAmount = 1,
        .maxLevelUpDurationDays = 1,
        .penaltyAmount = 1,
        .penaltyLockDays = 1,
        .legacyForgetAnswersAfterDays = 1,
        .legacyGradesAmount = 1,
        .legacyTimeDecayDurationDays = 1,
    };
    return V2ExamComputer{.drivingSchool = V2DrivingSchool{.learningAlgorithm = algorithm}};
}

void requireToken(const QString& token) {
    if (token.isEmpty())
        throw Failure("The sign-in brought no session token");
}

} // namespace

// `m_hooks` is declared before `m_imageCacheFiller` and is therefore initialised first, which the
// filler's argument relies on. The parameter `hooks` has been moved from by then.
ApiProvider::ApiProvider(Backend& backend, ApiProviderHooks hooks)
    : ApiProviderBase(backend),
      m_hooks(std::move(hooks)),
      m_person{.examComputer = placeholderExamComputer()},
      m_lightColorScheme(rememberedScheme(kLightScheme)),
      m_darkColorScheme(rememberedScheme(kDarkScheme)),
      m_questionCalculator(std::make_unique<QuestionCalculator>()),
      m_imageCacheFiller(std::make_unique<ImageCacheFiller>(m_hooks.cachePicture)) {
    backend.backInReach().listen(this, [this] { reloadLogbookInDoubt(); });
}

// Defined here because the header only forward-declares the types behind the two `unique_ptr`
// members, and deleting them needs the complete types.
ApiProvider::~ApiProvider() = default;

int ApiProvider::sessionGeneration() const {
    return backend().session().generation();
}

Task<Ref<V2AuthToken>> ApiProvider::postV2AuthAuthToken(V2AuthPost post) {
    const Ref<V2AuthToken> answer = co_await ApiProviderBase::postV2AuthAuthToken(post);
    // Checked before anything is forgotten, so an answer without a token leaves the present
    // session as it was.
    requireToken(answer->token);
    // A learner who came in by the cloud sign-in trades their own ticket for a token, and stays.
    if (!student() || !student()->ticket || student()->ticket->code != post.ticket)
        forgetPerson();
    // Must follow `forgetPerson`, which ends the session and would take the new token with it.
    backend().session().setToken(answer->token);
    notifyListeners();
    co_return answer;
}

void ApiProvider::signIn(const QString& token) {
    requireToken(token);
    forgetPerson();
    backend().session().setToken(token);
    notifyListeners();
}

void ApiProvider::signOut() {
    forgetPerson();
    // First, so that the person's screens can close before they are asked to rebuild.
    m_signedOut.notifyListeners();
    // By now the store is already empty: `student()` is null for everyone who hears this.
    notifyListeners();
}

// Clears without notifying, which is left to the callers once they have finished their own
// changes. Languages and colour schemes lie outside `m_person` and stay.
void ApiProvider::forgetPerson() {
    backend().endSession();
    // Replacing the whole structure also resets its flags, so `loadingEducation` is true again for
    // the next person.
    m_person = {.examComputer = placeholderExamComputer()};
    *m_questionCalculator = QuestionCalculator();
    m_dayWatch.cancel();
    m_imageCacheFiller->cacheQuestionImages({});
}

Task<Ref<V2Student>> ApiProvider::getV2Student() {
    // Taken before the request, to recognise a late answer. If it was 4 here and is 5 when a 401
    // arrives, the refusal concerns an earlier session and must not sign out the present one.
    const int generation = sessionGeneration();
    try {
        co_return co_await fetchNotifyListeners(
            ApiProviderBase::getV2Student(),
            [this](const Ref<V2Student>& student) { storeStudent(student); });
    } catch (const HttpFailure& failure) {
        if (failure.status() == 401 && generation == sessionGeneration())
            signOut();
        // The caller gets the failure in either case, also after the sign-out.
        throw;
    }
}

// Runs as the `store` step of `getV2Student`, before the listeners are notified. Both `student`
// and its `drivingSchool` must be non-null, as they are dereferenced unchecked.
void ApiProvider::storeStudent(const Ref<V2Student>& student) {
    m_person.student = student;
    backend().identify(student->id);
    m_questionCalculator->setDrivingSchool(student->drivingSchool, Clock::current().now());
    IntlLocalizations::setLocale(student->languageID);

    const Ref<V2WhiteLabel>& whiteLabel = student->drivingSchool->whiteLabel;
    // A school without a white label sets both schemes to null, which also removes the remembered
    // copies below.
    m_lightColorScheme = whiteLabel ? whiteLabel->lightColorScheme : nullptr;
    m_darkColorScheme = whiteLabel ? whiteLabel->darkColorScheme : nullptr;
    rememberScheme(kLightScheme, m_lightColorScheme);
    rememberScheme(kDarkScheme, m_darkColorScheme);
}

Task<List<V2Salutation>> ApiProvider::getV2StudentBackholdSalutations() {
    // The member pointer names the field of `m_person` that receives the answer.
    return fetchNotifyListeners(ApiProviderBase::getV2StudentBackholdSalutations(),
                                &PersonalData::salutations);
}

Task<List<V2Nationality>> ApiProvider::getV2StudentBackholdNationalities() {
    return fetchNotifyListeners(ApiProviderBase::getV2StudentBackholdNationalities(),
                                &PersonalData::nationalities);
}

Task<Ref<V2StudentEducation>> ApiProvider::getV2StudentEducation() {
    const int generation = sessionGeneration();
    const Task<Ref<V2StudentEducation>> fetch =
        fetchNotifyListeners(ApiProviderBase::getV2StudentEducation(), &PersonalData::education);
    // Waits for the end without taking the result, so that the flag is cleared after a failure
    // too. `result()` below then returns the value or throws.
    co_await fetch.settled();
    // After a change of session the flag belongs to the next person, whose own request may still
    // be running.
    if (generation == sessionGeneration()) {
        m_person.loadingEducation = false;
        notifyListeners();
    }
    co_return fetch.result();
}

Task<List<V2FeedbackOptionCategory>> ApiProvider::getV2StudentFeedbackOptionCategories() {
    return fetchNotifyListeners(ApiProviderBase::getV2StudentFeedbackOptionCategories(),
                                &PersonalData::feedbackOptionCategories);
}

bool ApiProvider::isFeatureEnabled(const MappedFeature& feature) const {
    return feature.isEnabledFor(student());
}

bool ApiProvider::isAnyFeatureEnabled(const std::vector<MappedFeature>& features) const {
    // An empty list gives false.
    return std::ranges::any_of(
        features, [this](const MappedFeature& feature) { return isFeatureEnabled(feature); });
}

bool ApiProvider::ovosEnabled() const {
    // The learner is tested before `ovosID` is read, since there is none until the profile has
    // loaded.
    return m_hooks.offersPartnerApp && student() && student()->ovosID;
}

bool ApiProvider::isReviewDialogEnabled() const {
    return isFeatureEnabled(Features::appReviewDialog);
}

Task<bool> ApiProvider::shouldShowFeedbackDialog() {
    try {
        co_await getV2StudentEventLogEntryLastOccurrence("feedback_dialog_appeared");
    } catch (const HttpFailure& failure) {
        // A 404 means that no such event is recorded, so the dialog may appear. A status of 500
        // leaves the question open and gives false, as does an event that was found.
        co_return failure.status() == 404;
    } catch (const std::exception& failure) {
        logWarning("Could not tell whether feedback was asked for", failure);
    }
    co_return false;
}

} // namespace quarn
