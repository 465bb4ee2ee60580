/*
 * Shows the name that a ticket belongs to and signs in only after the learner has confirmed it.
 * The main button launches `confirm`, which passes the code to `signInWithTicket`; the other one
 * explains what to do about a wrong name. A single busy flag spans the request: it marks the main
 * button, disables the other and keeps the page from being popped.
 */
#include "app/screens/auth/ticket_confirmation_screen.h"

#include "app/models/records/sign_in.h"
#include "app/provider/api_provider.h"
#include "app/screens/auth/auth_background.h"
#include "app/screens/auth/ticket_sign_in.h"
#include "app/widgets/avatar_circle.h"
#include "app/widgets/dialogs/native_dialog.h"
#include "intl_extractor/intl.h"
#include "ui/controls/buttons.h"
#include "ui/kit.h"

namespace quarn {
namespace {

class TicketConfirmationState : public State<TicketConfirmationScreen> {
    Element build() override {
        // The holder must not be null here. The binding takes the record's members by position, so
        // their order decides which is the first name.
        const auto& [firstname, surname] = *props().holder;
        const Element card = AuthCard{Column{
            {.spacing = 12},
            Center{AvatarCircle{.name = firstname + ' ' + surname, .scale = 1.6}},
            Text{intl("Hallo {firstname}!", {{"firstname", firstname}}), TextStyle::headlineMedium,
                 TextAlign::center},
            Text{intl("Dieses Ticket ist gültig. Bitte bestätige nur noch, dass du {firstname} "
                      "{surname} bist. Falls das nicht der Fall sein sollte, kontaktiere deine "
                      "Fahrschule.",
                      {{"firstname", firstname}, {"surname", surname}}),
                 TextStyle::bodyLarge.withColor(colors().onSurfaceVariant), TextAlign::center},
            Gap{0},
            AuthButton{.label = intl("Mit diesem Ticket fortfahren"),
                       .onTap = [this] { launch(confirm()); },
                       .busy = m_busy,
                       .autofocus = true,
                       .commits = true},
            TextButton{.label = intl("Das ist nicht mein Name"),
                       .onTap = [this] { explainMixUp(); },
                       .enabled = !m_busy},
        }};
        return PopScope{.canPop = !m_busy, .child = AuthBackground{{card}}};
    }

    Task<> confirm() {
        setState(m_busy, true);
        // The answer becomes the new busy state. After a success it stays true, so the page
        // remains locked while it is being replaced; after a refusal it turns false, and the
        // learner can try again or go back.
        setState(m_busy, co_await signInWithTicket(of<ApiProvider>(), props().code));
    }

    // The option closes this page's own route, which leads back to the form where another code can
    // be entered.
    void explainMixUp() {
        showNativeDialog(
            *this,
            {
                .kind = MessageKind::question,
                .title = intl("Das ist nicht mein Name"),
                .message =
                    intl("Wenn das nicht dein Name ist, dann wende dich bitte an das Büro deiner "
                         "Fahrschule, weil es sich dann um eine Verwechslung handelt. Das zu "
                         "klären ist wichtig, weil an das Ticket persönliche Daten gebunden sind."),
                .options = {{intl("Anderes Ticket eingeben"), [this] { route().close(); }}},
            });
    }

    bool m_busy = false;
};

} // namespace

StatePtr TicketConfirmationScreen::createState() const {
    return std::make_unique<TicketConfirmationState>();
}

} // namespace quarn
