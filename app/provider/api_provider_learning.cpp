/*
 * Keeps the learner's state in the question calculator: catalogs and history arrive from the
 * backend, while answers and saved marks are entered at once and sent afterwards. Storing runs
 * through `fetchNotifyListeners`, which drops an answer that belongs to an earlier session. The
 * calculator is handed the present time with each catalog, history and answer, and a timer set by
 * `fetchCatalogs` moves it on between them.
 */
#include "app/learning/fake_learning_data.h"
#include "app/learning/question_calculator.h"
#include "app/learning/recommended_practice.h"
#include "app/models/codec.h"
#include "app/models/records/transfer.h"
#include "app/network/backend.h"
#include "app/provider/api_provider_fetch.h"
#include "app/provider/image_cache_filler.h"
#include "core/clock.h"
#include "core/log.h"

#include <QRandomGenerator>

namespace quarn {
namespace {

/// Levels change at midnight. One timer set for then would be late after the computer has slept.
constexpr auto kDayWatchInterval = 1min;

DateTime now() {
    return Clock::current().now();
}

std::mt19937 freshRandomness() {
    return std::mt19937(QRandomGenerator::global()->generate());
}

// Changes the question in place, so the marked questions must be worked out again afterwards. An
// id that the catalogs do not contain changes no question.
void setSavedAt(QuestionCalculator& calculator, qint64 questionId, std::optional<DateTime> moment) {
    if (const Ref<V2Question> question = calculator.questionByID(questionId))
        question->savedAt = moment;
    calculator.updateMarkedQuestions();
}

Ref<V2QuestionAnswer> asRecorded(const V2QuestionAnswerPost& post) {
    return V2QuestionAnswer{.correct = post.correct,
                            .questionID = post.questionID,
                            .answerTimeSeconds = post.answerTimeSeconds,
                            .date = post.date};
}

/// Appends those of `queued` that `answers` lacks. It holds one whose reply was lost on the way.
void addMissing(List<V2QuestionAnswer>& answers, const List<V2QuestionAnswerPost>& queued) {
    if (queued.empty())
        return;
    // An answer has no id of its own here, so question and moment identify it. Question 12
    // answered at 1000 ms and again at 5000 ms makes two answers; a queued copy of 12 at 1000 ms
    // is left out.
    const auto identity = [](const auto& answer) {
        return std::pair(answer->questionID, answer->date.millisecondsSinceEpoch());
    };
    QSet<std::pair<qint64, qint64>> known;
    for (const Ref<V2QuestionAnswer>& answer : answers)
        known.insert(identity(answer));
    for (const Ref<V2QuestionAnswerPost>& post : queued) {
        if (!known.contains(identity(post))) {
            known.insert(identity(post));
            answers.append(asRecorded(*post));
        }
    }
}

} // namespace

Task<List<V2QuestionCatalog>> ApiProvider::fetchCatalogs(Task<List<V2QuestionCatalog>> fetch) {
    // The calculator must have the catalogs before `allQuestions()` is read for the image cache.
    // The timer comes last and replaces the one from an earlier load, so only one day watch is
    // held.
    return fetchNotifyListeners(std::move(fetch), [this](const List<V2QuestionCatalog>& catalogs) {
        m_person.questionCatalogs = catalogs;
        m_questionCalculator->setCatalogs(catalogs, now());
        m_imageCacheFiller->cacheQuestionImages(m_questionCalculator->allQuestions());
        m_dayWatch = Clock::current().every(kDayWatchInterval, [this] {
            if (m_questionCalculator->advanceTo(now()))
                notifyListeners();
        });
    });
}

Task<List<V2QuestionCatalog>> ApiProvider::getV2StudentQuestionCatalogs() {
    return fetchCatalogs(ApiProviderBase::getV2StudentQuestionCatalogs());
}

bool ApiProvider::canDecideQuestionCatalogVersion() const {
    // One version leaves nothing to decide, so a single catalog with two or more is enough.
    return std::ranges::any_of(questionCatalogs(), [](const Ref<V2QuestionCatalog>& catalog) {
        return catalog->versions.size() >= 2;
    });
}

Task<> ApiProvider::patchV2StudentQuestionCatalog(qint64 catalogId, qint64 versionId) {
    for (const Ref<V2QuestionCatalog>& catalog : questionCatalogs()) {
        if (catalog->id != catalogId)
            continue;
        // Selects exactly the wanted version and clears the others, so the screen changes before
        // the request is sent. The catalogs in the answer then replace this state.
        for (const Ref<V2QuestionCatalogVersion>& version : catalog->versions)
            version->selected = version->id == versionId;
    }
    notifyListeners();
    co_await fetchCatalogs(ApiProviderBase::patchV2StudentQuestionCatalog(catalogId, versionId));
}

Task<Ref<V2QuestionProgress>> ApiProvider::getV2StudentQuestionProgress() {
    // A replay may deliver these after the backend has read the history, and before it arrives.
    const List<V2QuestionAnswerPost> queuedBefore = queuedAnswers();
    return fetchNotifyListeners(
        ApiProviderBase::getV2StudentQuestionProgress(),
        [this, queued = queuedBefore](const Ref<V2QuestionProgress>& progress) mutable {
            // The queue is read again on arrival, because answers may have joined it during the
            // request. Those read before cover the ones that left it meanwhile, and
            // `uploadsSinceHistory()` adds further uploads. Overlaps do no harm, as `addMissing`
            // takes each answer once.
            queued.appendAll(queuedAnswers());
            for (const QByteArray& upload : backend().responseCache().uploadsSinceHistory())
                queued.appendAll(decodeRecord<V2QuestionAnswersPost>(upload)->answers);
            addMissing(progress->questionAnswers, queued);
            m_questionCalculator->setProgress(progress, now());
        });
}

void ApiProvider::insertFakeLearningData() {
    std::mt19937 random = freshRandomness();
    const auto answers = generateFakeLearningData(*m_questionCalculator, now(), random);
    // Replaces the calculator's progress as a loaded history would. Nothing is sent to the
    // backend.
    m_questionCalculator->setProgress(V2QuestionProgress{.questionAnswers = answers}, now());
    notifyListeners();
}

Task<> ApiProvider::postV2StudentQuestionAnswers(V2QuestionAnswersPost post) {
    // Counted locally before the request, so the levels do not wait for the network.
    for (const Ref<V2QuestionAnswerPost>& answer : post.answers)
        m_questionCalculator->addAnswer(asRecorded(*answer), now());
    // Later, because a page reports its answer while it is being taken down.
    QMetaObject::invokeMethod(this, [this] { notifyListeners(); }, Qt::QueuedConnection);
    // The failure ends here: the answer stays counted in the calculator, and the caller's task
    // completes as after a success.
    try {
        co_await ApiProviderBase::postV2StudentQuestionAnswers(post);
    } catch (const std::exception& failure) {
        logWarning("An answer did not reach the backend", failure);
    }
}

Task<> ApiProvider::putV2StudentQuestionSave(qint64 questionId, V2SavedQuestionPut put) {
    // The mark changes and is announced before the request is made. The returned task tells only
    // how the request went.
    setSavedAt(*m_questionCalculator, questionId, put.savedAt);
    notifyListeners();
    return ApiProviderBase::putV2StudentQuestionSave(questionId, put);
}

Task<> ApiProvider::deleteV2StudentQuestionSave(qint64 questionId) {
    setSavedAt(*m_questionCalculator, questionId, std::nullopt);
    notifyListeners();
    return ApiProviderBase::deleteV2StudentQuestionSave(questionId);
}

Task<List<V2LearningResource>> ApiProvider::getV2StudentLearningResources() {
    return fetchNotifyListeners(ApiProviderBase::getV2StudentLearningResources(),
                                &PersonalData::learningResources);
}

List<V2Question> ApiProvider::calculateRecommendedQuestions(const QList<qint64>& difficultyIds,
                                                            int count) const {
    // The goal below is read from the student, so nothing can be recommended before the profile is
    // there.
    if (!student())
        return {};
    // Seeded anew for each call, so equal arguments can give different questions.
    std::mt19937 random = freshRandomness();
    return pickRecommendedQuestions(*m_questionCalculator, student()->goal->examModelSettings,
                                    difficultyIds, count, now(), random);
}

} // namespace quarn
