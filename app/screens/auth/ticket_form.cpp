/*
 * Takes a ticket code from the keyboard or the camera and looks up its holder, without signing in
 * yet. Both ways end in `submit`, which reads the code from the text controller; a scan therefore
 * writes its code there first. A known code opens the confirmation page with the code and its
 * holder. The controller is a plain pointer from the props and must be set, as it is used
 * unchecked.
 */
#include "app/screens/auth/ticket_form.h"

#include "app/models/records/sign_in.h"
#include "app/provider/api_provider.h"
#include "app/screens/auth/auth_background.h"
#include "app/screens/auth/ticket_code.h"
#include "app/screens/auth/ticket_confirmation_screen.h"
#include "app/screens/auth/ticket_scan_screen.h"
#include "app/screens/auth/ticket_sign_in.h"
#include "app/widgets/dialogs/error_dialog.h"
#include "app/widgets/dialogs/small_dialogs.h"
#include "intl_extractor/intl.h"
#include "ui/controls/buttons.h"
#include "ui/controls/text_field.h"
#include "ui/kit.h"

namespace quarn {
namespace {

class TicketFormState : public State<TicketForm> {
    Element build() override {
        return Column{
            {.spacing = 14},
            TextField{
                .controller = props().code,
                .label = intl("Ticketcode"),
                .hint = "XXXX-XXXX-XXXX-XXXX",
                .suffix = IconButton{.icon = Icons::photoCamera,
                                     .tooltip = intl("Code scannen"),
                                     .onTap = [this] { launch(scan()); }},
                .style = {.size = 18, .letterSpacing = 1},
                .autofocus = true,
                .formatter = TicketCode::formatter(),
                .onSubmitted = [this](const QString&) { launch(submit()); },
            },
            AuthButton{intl("Anmelden"), [this] { launch(submit()); }, m_busy},
        };
    }

    Task<> scan() {
        // A scanner closed without a code yields nothing, and the field keeps its text.
        if (const auto code = co_await navigator().push<QString>(TicketScanScreen{})) {
            props().code->setText(*code);
            co_await submit();
        }
    }

    Task<> submit() {
        // Copied before the request, so the confirmation page gets the code that was looked up,
        // even if the field is edited meanwhile.
        const QString code = props().code->text();
        // The enter key and a scan also lead here, past the busy button.
        if (m_busy)
            co_return;
        // A full code has 16 characters and 3 dashes, 19 in all. "ABCD-EFGH" has 9 and is turned
        // away without a request.
        if (code.size() != TicketCode::kLength) {
            infoDialog(*this, MessageKind::failure, intl("Bitte gib einen gültigen Code ein."),
                       {.title = intl("Code ist zu kurz")});
            co_return;
        }

        setState(m_busy, true);
        try {
            const auto holder = co_await of<ApiProvider>().getV2AuthTicket(code);
            navigator().push(FadePageRoute(TicketConfirmationScreen{code, holder}));
        } catch (const std::exception& failure) {
            // The backend answers a code that it does not know with a server error.
            DialogExtension::handle(
                failure, {.handlers = {
                              {500, [](Context&, const JsonValue&) { showTicketNotFound(); }},
                          }});
        }
        // Reached after a handled failure as well. The push is not awaited, so the form is usable
        // again when the learner returns from the confirmation page.
        setState(m_busy, false);
    }

    bool m_busy = false;
};

} // namespace

StatePtr TicketForm::createState() const {
    return std::make_unique<TicketFormState>();
}

} // namespace quarn
