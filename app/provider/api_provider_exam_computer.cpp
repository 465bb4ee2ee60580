/*
 * Loads the exam computer, its catalogs and its open sessions into `m_person` and notifies the
 * listeners after each. The exam computer's answer also sets the calculator's driving school and
 * the password in Exam.
 */
#include "app/learning/question_calculator.h"
#include "app/models/records/exam_computer.h"
#include "app/provider/api_provider_fetch.h"
#include "app/provider/exam.h"
#include "core/clock.h"

namespace quarn {

Task<Ref<V2ExamComputer>> ApiProvider::getV2ExamComputer() {
    const auto store = [this](const Ref<V2ExamComputer>& computer) {
        m_person.examComputer = computer;
        m_questionCalculator->setDrivingSchool(computer->drivingSchool, Clock::current().now());
        // A computer without a password clears the one held from before.
        Exam::password = computer->adminPassword.value_or(QString());
        // Launched and not awaited, so storing the answer does not wait for the saving.
        launch(Exam::savePassword());
    };
    return fetchNotifyListeners(ApiProviderBase::getV2ExamComputer(), store);
}

Task<List<V2QuestionCatalog>> ApiProvider::getV2ExamComputerQuestionCatalogs() {
    return fetchCatalogs(ApiProviderBase::getV2ExamComputerQuestionCatalogs());
}

Task<List<V2LearningSession>> ApiProvider::getV2ExamComputerOpenLearningSessions() {
    return fetchNotifyListeners(ApiProviderBase::getV2ExamComputerOpenLearningSessions(),
                                &PersonalData::openLearningSessions);
}

Task<> ApiProvider::patchV2ExamComputerStart(QString sessionId,
                                             V2ExamComputerLearningSessionPatchStart patch) {
    // A failure throws here, before the session counts as started.
    co_await ApiProviderBase::patchV2ExamComputerStart(sessionId, patch);
    m_person.startedLearningSessionIds.insert(sessionId);
    notifyListeners();
}

} // namespace quarn
