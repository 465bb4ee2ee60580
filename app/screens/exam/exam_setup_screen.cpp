/*
 * Asks for the connection code and exchanges it for the token that identifies this exam computer.
 * On success the token is kept in Exam::code and the fetcher route takes over; on failure the form
 * stays for another try. The page also offers the way back to a normal PC through leaveExamMode.
 */
#include "app/screens/exam/exam_setup_screen.h"

#include "app/models/records/exam_computer.h"
#include "app/navigator/app_navigator.h"
#include "app/provider/api_provider.h"
#include "app/provider/exam.h"
#include "app/screens/auth/auth_background.h"
#include "app/screens/exam/exam_mode.h"
#include "app/widgets/dialogs/banner_dialog.h"
#include "app/widgets/dialogs/error_dialog.h"
#include "intl_extractor/intl.h"
#include "ui/controls/buttons.h"
#include "ui/controls/loadable.h"
#include "ui/controls/simple_button.h"
#include "ui/controls/text_field.h"
#include "ui/kit.h"

namespace quarn {
namespace {

// Serves as the handler for status 404, so it has to accept the response body, which it does not
// use.
void showInvalidCode(Context& context, const JsonValue&) {
    showBannerDialog(context, MessageKind::failure, "assets/banner/banner_4_stop_police.svg",
                     intl("Der Code wurde entweder nicht gefunden oder wurde schon verwendet"),
                     intl("Code nicht gültig"));
}

class ExamSetupState : public State<ExamSetupScreen> {
    Element build() override {
        // The open parameter list lets one lambda serve both the text field's onSubmitted and the
        // button's tap.
        const auto pair = [this](auto&&...) { launch(enableComputer()); };
        const Element card = AuthCard{Column{
            {.spacing = 16},
            TextField{.controller = &m_code,
                      .hint = intl("Verknüpfungscode"),
                      .prefix = Icons::computer,
                      .autofocus = true,
                      .onSubmitted = pair},
            SimpleButton{intl("Computer aktivieren"), pair},
            TextButton{.label = intl("Prüfungsmodus verlassen"),
                       .onTap = [this] { launch(leave()); },
                       .style = TextStyle{}.bold()},
        }};
        return Loadable{m_busy, AuthBackground{{card}, 450, true}};
    }

    Task<> enableComputer() {
        // Enter and the button both lead here. A second run during the first would send the same
        // one-time code again.
        if (m_busy)
            co_return;
        setState(m_busy, true);
        try {
            ApiProvider& api = of<ApiProvider>();
            // The token is in memory before the exam computer's record is requested. Its save runs
            // alongside and does not hold up the pairing.
            Exam::code = (co_await api.postV2ExamComputerToken(m_code.text()))->token;
            launch(Exam::saveCode());
            co_await api.getV2ExamComputer();
            AppNavigator::replaceRouteNamed(NavigationRoute::fetcher);
        } catch (const std::exception& failure) {
            // Only a 404 gets the banner about the code; other failures take the general path of
            // DialogExtension.
            DialogExtension::handle(failure, {.handlers = {{404, showInvalidCode}}});
        }
        // Stands after the catch, so that a failed attempt also lifts the busy state and frees the
        // form.
        setState(m_busy, false);
    }

    Task<> leave() {
        // On false leaveExamMode has already shown its dialog, so the page simply stays.
        if (co_await leaveExamMode(of<ApiProvider>()))
            AppNavigator::replaceRouteNamed(NavigationRoute::fetcher);
    }

    TextController m_code;
    bool m_busy = false;
};

} // namespace

StatePtr ExamSetupScreen::createState() const {
    return std::make_unique<ExamSetupState>();
}

} // namespace quarn
