/*
 * Chooses the first page in a fixed order: the update page for a build below the backend's
 * minimum, the exam pages if an exam is activated, sign-in without a session, and home once the
 * person's data has loaded. `step` awaits a request and moves the progress, while `launch` starts
 * work that nothing here waits for. The session's generation is noted before loading and compared
 * afterwards, so data loaded for a session that has since ended leads to no page.
 */
#include "app/screens/auth/start_up_decider.h"

#include "app/models/json/json_value.h"
#include "app/models/records/app_config.h"
#include "app/models/records/profile.h"
#include "app/models/records/sign_in.h"
#include "app/network/backend.h"
#include "app/network/http_failure.h"
#include "app/provider/api_provider.h"
#include "app/provider/exam.h"
#include "app/provider/notifications_service.h"
#include "app/provider/stores.h"
#include "core/log.h"
#include "core/version.h"

namespace quarn {
namespace {

/// The settings, the user, and four requests that depend on who that is.
constexpr double kSteps = 6;

// Yields a date only for status 410 with a readable "date" in its JSON body. For anything else
// `decide` treats the failure as an ordinary one.
std::optional<DateTime> expiryOf(const HttpFailure& failure) {
    if (failure.status() != 410)
        return std::nullopt;
    try {
        return DateTime::tryParse(JsonValue::parse(failure.response()->body)["date"].toString());
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

Task<> loadLookups(ApiProvider& api) {
    co_await api.getV2StudentBackholdNationalities();
    co_await api.getV2StudentBackholdSalutations();
}

} // namespace

StartUpDecider::StartUpDecider(Stores& stores) : m_stores(stores), m_api(stores.api()) {}

double StartUpDecider::progress() const {
    // A learner's run counts 1 + 1 + 4 = 6 steps, while staff end at 5 of 6. The count is not
    // reset between runs, hence the cap.
    return std::min(1.0, m_stepsDone / kSteps);
}

template <class T>
Task<> StartUpDecider::step(Task<T> request) {
    co_await request;
    // Reached only if the request succeeded: one that throws neither counts nor notifies.
    ++m_stepsDone;
    notifyListeners();
}

Task<std::optional<StartUpDecider::Decision>> StartUpDecider::decide() {
    if (co_await isBuildTooOld())
        co_return Decision{NavigationRoute::update};
    if (Exam::activated)
        co_return co_await startExamComputer();

    const Session& session = m_api.backend().session();
    if (!session.exists())
        co_return Decision{NavigationRoute::signIn};
    const int generation = session.generation();
    try {
        co_await step(loadUser());
        // `loadUser` swallows its failures, so a session that ended during it shows only here.
        // Without the check, the next requests would go out for the wrong session.
        if (session.generation() == generation)
            co_await (m_api.isEmployee() ? loadStaff() : loadLearner());
    } catch (const HttpFailure& failure) {
        // Looked at before the generation, so that an expired ticket reaches sign-in with its date
        // even if the session has ended by now.
        if (const auto expiredAt = expiryOf(failure))
            co_return Decision{NavigationRoute::signIn, expiredAt};
        if (session.generation() == generation)
            throw;
    }
    if (session.generation() != generation)
        co_return std::nullopt;
    co_return Decision{NavigationRoute::home};
}

Task<bool> StartUpDecider::isBuildTooOld() {
    try {
        // Kept under a name because `step` returns no value: the result is read from this task
        // afterwards.
        const Task<Ref<V2AppConfig>> config = m_api.getAppSettings();
        co_await step(config);
        // With a minimum of 120, build 119 is too old and build 120 is not.
        co_return buildNumber() < config.result()->minBuildNumber;
    } catch (const std::exception& failure) {
        logWarning("Could not ask for the oldest supported build", failure);
        co_return false;
    }
}

Task<StartUpDecider::Decision> StartUpDecider::startExamComputer() {
    if (Exam::code.isEmpty()) {
        launch(m_api.getV2Languages());
        co_return Decision{NavigationRoute::examSetup};
    }
    try {
        co_await whenAll(
            step(m_api.getV2ExamComputer()), step(m_api.getV2ExamComputerOpenLearningSessions()),
            step(m_api.getV2ExamComputerQuestionCatalogs()), step(m_api.getV2Languages()));
    } catch (const std::exception& failure) {
        // A failure is only logged, and the exam's home page opens all the same.
        logWarning("Could not load the exam computer", failure);
    }
    co_return Decision{NavigationRoute::examHome};
}

Task<> StartUpDecider::loadUser() {
    try {
        co_await m_api.getUser();
    } catch (const std::exception& failure) {
        // The account may be refused to a learner of a ticket. Only the learner's profile says
        // whether the session is still good.
        logWarning("Could not load the user", failure);
    }
}

Task<> StartUpDecider::loadStaff() {
    launch(m_api.getV2Languages());
    co_await whenAll(step(m_api.getUserCourses()), step(m_api.getUserDrivingLessons()),
                     step(m_api.getEmployeeColleagues()));
}

Task<> StartUpDecider::loadLearner() {
    co_await whenAll(step(loadStudent()), step(m_api.getV2Languages()),
                     step(m_api.getV2StudentQuestionCatalogs()),
                     step(m_api.getV2StudentQuestionProgress()));
    // `obtainSessionToken` dereferences the student, so it must not run without one.
    if (!m_api.student())
        co_return;
    if (m_api.student()->insertFakeLearningData)
        m_api.insertFakeLearningData();
    co_await obtainSessionToken();
    loadInBackground();
}

/// The companion form's choices follow the profile, also one that could not be had.
Task<> StartUpDecider::loadStudent() {
    const Session& session = m_api.backend().session();
    const int generation = session.generation();
    std::exception_ptr failure;
    try {
        co_await m_api.getV2Student();
    } catch (const std::exception&) {
        // Held back because the lookups below start in either case. The rethrow afterwards lets
        // `decide` see a 410.
        failure = std::current_exception();
    }
    // Not for a session that has ended meanwhile.
    if (session.generation() == generation)
        launch(loadLookups(m_api));
    if (failure)
        std::rethrow_exception(failure);
}

/// A learner who came through the cloud sign-in has none yet.
Task<> StartUpDecider::obtainSessionToken() {
    const Ref<V2Ticket> ticket = m_api.student()->ticket;
    if (!ticket || !m_api.backend().session().token().isEmpty())
        co_return;
    try {
        co_await m_api.postV2AuthAuthToken({.ticket = ticket->code});
    } catch (const std::exception& failure) {
        // The token is not required for going on: the learner still gets home.
        logWarning("Could not obtain a session token", failure);
    }
}

void StartUpDecider::loadInBackground() {
    launch(m_api.getV2StudentEducation());
    launch(m_api.getV2StudentLogbook());
    launch(m_api.getV2StudentLearningResources());
    launch(m_api.getV2StudentNotifications());
    launch(m_api.getV2Chats());
    launch(m_api.getV2StudentFeedbackOptionCategories());
    launch(m_stores.get<NotificationsService>().registerDevice());
}

} // namespace quarn
