/*
 * Signs in by e-mail or through Google and, on success, clears the pages and opens the fetcher
 * route. Both ways are coroutines that call `FirebaseAuthProvider` and bring their failures to
 * `explain`. They differ in how they treat a second attempt: the e-mail way refuses it while
 * `m_busy` is set, whereas the Google way cancels the attempt before and starts anew.
 */
#include "app/screens/auth/cloud_sign_in_screen.h"

#include "app/navigator/app_navigator.h"
#include "app/navigator/store_access.h"
#include "app/provider/firebase_auth_provider.h"
#include "app/screens/auth/auth_background.h"
#include "app/screens/auth/cloud_refusal.h"
#include "app/widgets/dialogs/error_dialog.h"
#include "app/widgets/dialogs/small_dialogs.h"
#include "intl_extractor/intl.h"
#include "ui/controls/buttons.h"
#include "ui/controls/text_field.h"
#include "ui/kit.h"

namespace quarn {
namespace {

class CloudSignInState : public State<CloudSignInScreen> {
    Element build() override {
        // Accepts any arguments because it serves both the button and the password field, which
        // passes its text along.
        const auto submit = [this](auto&&...) { launch(signInWithEmail()); };
        return AuthBackground{{AuthCard{Column{
            {.spacing = 14},
            Text{intl("Login"), TextStyle::headlineMedium},
            Text{
                intl(
                    "Das Anmelden mit Mail/Google/Apple ist veraltet und wird in Zukunft entfernt. "
                    "Stattdessen kannst du dich direkt mit deinem Ticket Code anmelden. Deine "
                    "Daten bleiben alle erhalten."),
                TextStyle{.color = colors().onSurfaceVariant}},
            TextField{.controller = &m_email,
                      .label = intl("E-Mail"),
                      .autofocus = true,
                      .onSubmitted = [this](const QString&) { m_passwordFocus.requestFocus(); }},
            TextField{.controller = &m_password,
                      .label = intl("Passwort"),
                      .obscure = true,
                      .revealable = true,
                      .focus = &m_passwordFocus,
                      .onSubmitted = submit},
            AuthButton{intl("Mit E-Mail einloggen"), submit, m_busy},
            OutlinedButton{.label = intl("Mit Google einloggen"),
                           .onTap = [this] { launch(signInWithGoogle()); },
                           .enabled = !m_busy,
                           .height = 48},
        }}}};
    }

    // A browser attempt can still be pending when the page goes, and its coroutine works on this
    // state, so it is cancelled here.
    void dispose() override { abandonBrowser(); }

    Task<> signInWithEmail() {
        // The button is disabled while busy, but submitting from the password field does not go
        // through the button, so a second attempt has to be stopped here.
        if (m_busy)
            co_return;
        setState(m_busy, true);
        try {
            const QString email = m_email.text().trimmed();
            // Missing input is thrown as a refusal, so that it gets its words from the same table
            // as the answers of the service. If both fields are empty, the e-mail is named. An
            // e-mail of blanks counts as empty; the password is not trimmed.
            if (email.isEmpty() || m_password.isEmpty())
                throw CloudAuthFailure(email.isEmpty() ? "MISSING_EMAIL" : "MISSING_PASSWORD");
            co_await storeOf<FirebaseAuthProvider>(*this).signInWithEmail(email, m_password.text());
            // `m_busy` stays set on success, which keeps the form locked while the page is being
            // replaced.
            AppNavigator::clearAllAndNavigateNamed(NavigationRoute::fetcher);
        } catch (const std::exception& failure) {
            setState(m_busy, false);
            explain(failure);
        }
    }

    /// The page stays usable meanwhile, because a browser that is just closed never answers.
    Task<> signInWithGoogle() {
        abandonBrowser();
        try {
            // The task is kept in a member, not just awaited, so that `abandonBrowser` can reach
            // it from outside the coroutine. If it yields false, the page stays as it is, without
            // a message.
            m_browser = storeOf<FirebaseAuthProvider>(*this).signInWithGoogle();
            if (co_await *m_browser)
                AppNavigator::clearAllAndNavigateNamed(NavigationRoute::fetcher);
        } catch (const std::exception& failure) {
            explain(failure);
        }
    }

    // `m_browser` is not reset when an attempt ends, so this also cancels a task that has already
    // finished.
    void abandonBrowser() {
        if (m_browser)
            m_browser->cancel();
    }

    void explain(const std::exception& failure) {
        if (const auto refusal = cloudRefusalOf(failure))
            infoDialog(*this, MessageKind::failure, refusal->text, {.title = refusal->title});
        else
            DialogExtension::handle(failure);
    }

    TextController m_email;
    TextController m_password;
    FocusHandle m_passwordFocus;
    bool m_busy = false;
    std::optional<Task<bool>> m_browser;
};

} // namespace

StatePtr CloudSignInScreen::createState() const {
    return std::make_unique<CloudSignInState>();
}

} // namespace quarn
