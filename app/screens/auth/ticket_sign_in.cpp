/*
 * Exchanges a ticket code for a session and then replaces the sign-in pages. Refusals are shown as
 * dialogs, with texts of their own for status 404 and 409. If the computer's language is not
 * German, it is sent to the backend as the learner's preference and the language page follows;
 * otherwise, or if that fails, the fetcher route takes over.
 */
#include "app/screens/auth/ticket_sign_in.h"

#include "app/models/records/sign_in.h"
#include "app/navigator/app_navigator.h"
#include "app/provider/api_provider.h"
#include "app/screens/auth/different_language_screen.h"
#include "app/widgets/dialogs/banner_dialog.h"
#include "app/widgets/dialogs/error_dialog.h"
#include "core/log.h"
#include "intl_extractor/intl.h"
#include "intl_extractor/intl_localizations.h"
#include "ui/navigation/navigator.h"

namespace quarn {
namespace {

// Uses the app navigator's context, so the dialog does not depend on the page that asked for it.
void showRefusal(const QString& title, const QString& text) {
    showBannerDialog(AppNavigator::context(), MessageKind::failure,
                     "assets/banner/banner_4_stop_police.svg", text, title);
}

void showTicketInUse() {
    showRefusal(
        intl("Ticket bereits aktiviert"),
        intl("Dieses Ticket ist bereits an ein Konto gebunden. Kontaktiere deine Fahrschule "
             "um sicherzustellen, dass du den richtigen Code erhalten hast."));
}

/// Yields whether the learner should now be asked about the language.
Task<bool> offerComputerLanguage(ApiProvider& api) {
    const QString preferred = IntlLocalizations::preferredLanguage();
    if (preferred == "de")
        co_return false;
    try {
        // Both must have loaded before the preference is sent; if either fails, nothing is
        // changed.
        co_await whenAll(api.getV2Student(), api.getV2Languages());
        co_await api.patchV2StudentLanguagePreferred(preferred);
        co_return true;
    } catch (const std::exception& failure) {
        // The start-up decider meets the same failure, and knows what to do about it.
        logWarning("Could not offer the computer's language", failure);
        // Only the offer is lost. The ticket has been exchanged by now, so the sign-in still
        // counts as done.
        co_return false;
    }
}

} // namespace

void showTicketNotFound() {
    showRefusal(intl("Ticket nicht gefunden"),
                intl("Dieses Ticket existiert nicht. Überprüfe ob du deinen Code richtig "
                     "eingegeben hast."));
}

// `code` is taken by value because the coroutine may be suspended while the caller's string goes
// away. `api` is a reference and must outlive the task.
Task<bool> signInWithTicket(ApiProvider& api, QString code) {
    try {
        co_await api.postV2AuthAuthToken({.ticket = code});
    } catch (const std::exception& failure) {
        DialogExtension::handle(
            failure, {.handlers = {
                          {404, [](Context&, const JsonValue&) { showTicketNotFound(); }},
                          {409, [](Context&, const JsonValue&) { showTicketInUse(); }},
                      }});
        co_return false;
    }
    if (co_await offerComputerLanguage(api))
        AppNavigator::navigator().pushAndRemoveUntil(FadePageRoute(DifferentLanguageScreen{}));
    else
        AppNavigator::clearAllAndNavigateNamed(NavigationRoute::fetcher);
    co_return true;
}

} // namespace quarn
