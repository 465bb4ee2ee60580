/*
 * Keeps at most one parsed link in m_waiting and acts on it once the bottom route of the navigator
 * is the page that the link needs. Links enter through receive, which tries at once; if the page
 * does not fit yet, each change of the navigator queues another try through followWaitingLink.
 * Question links need the home page and ticket links the sign-in page, and signing out drops a
 * question link that still waits.
 */
#include "app/app_link_navigation_service.h"

#include "app/learning/question_calculator.h"
#include "app/models/records/questions.h"
#include "app/navigator/app_navigator.h"
#include "app/platform/deep_links.h"
#include "app/provider/api_provider.h"
#include "app/provider/exam.h"
#include "app/provider/settings.h"
#include "app/screens/auth/ticket_sign_in.h"
#include "app/screens/question/question_screen.h"
#include "ui/navigation/navigator.h"

namespace quarn {

AppLinkNavigationService::AppLinkNavigationService(DeepLinks& links, ApiProvider& api,
                                                   Navigator& navigator)
    : m_api(api), m_navigator(navigator) {
    // Not at once: the navigator is still in the middle of its change.
    navigator.listen(this, [this] {
        QMetaObject::invokeMethod(this, [this] { followWaitingLink(); }, Qt::QueuedConnection);
    });
    api.signedOut().listen(this, [this] {
        if (std::holds_alternative<QuestionLink>(m_waiting))
            m_waiting = {};
    });
    receive(links.initialLink());
    links.listen(this, [this](const QString& link) { receive(link); });
}

void AppLinkNavigationService::receive(const QString& link) {
    const AppLink parsed = parseAppLink(link, Settings::webHost.value());
    const bool isNeedless = std::holds_alternative<TicketLink>(parsed) && m_api.student();
    // These cases return before m_waiting is touched, so a link that parses to the default AppLink
    // does not displace one that still waits.
    if (Exam::activated || isNeedless || parsed == AppLink())
        return;
    m_waiting = parsed;
    followWaitingLink();
}

void AppLinkNavigationService::followWaitingLink() {
    const auto routes = m_navigator.routes();
    const auto base = routes.empty() ? std::nullopt : routeNamed(routes.front()->settings().name);
    if (base == NavigationRoute::home) {
        // Emptied before the screen is pushed, because the push changes the navigator and so leads
        // to another call of this method, which would otherwise open the same questions again. A
        // ticket link that still waits when home is reached is dropped here as well.
        const AppLink link = std::exchange(m_waiting, {});
        if (const auto* const questions = std::get_if<QuestionLink>(&link))
            openQuestions(*questions);
    } else if (base == NavigationRoute::signIn && std::holds_alternative<TicketLink>(m_waiting)) {
        launch(signInWithTicket(m_api, std::get<TicketLink>(std::exchange(m_waiting, {})).code));
    }
}

void AppLinkNavigationService::openQuestions(const QuestionLink& link) {
    List<V2Question> questions;
    for (const qint64 number : link.numbers) {
        // Numbers without a match are skipped and the link's order is kept: for 5, 9 and 7 with 9
        // unknown, the screen gets 5 and 7.
        const auto question = m_api.questionCalculator().allQuestions().firstWhere(
            [number](const auto& it) { return it->number == number; });
        if (question)
            questions.append(question);
    }
    if (questions.isEmpty())
        return;

    using enum QuestionLink::Form;
    const QuestionScreen screen{.mode = link.form == correctAnswers
                                            ? QuestionScreenMode::quarnCorrectPreview
                                            : QuestionScreenMode::quarn,
                                .questions = questions,
                                .reorder = link.form != withoutAdditional};
    m_navigator.push(Route{.page = screen, .fullscreenDialog = true});
}

} // namespace quarn
