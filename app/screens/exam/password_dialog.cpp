/*
 * Asks for a password in a dialog and runs an action once the text equals Exam::password, while
 * the gate decides whether to ask at all. The enter key and the button share one check. A wrong
 * entry leaves the dialog open with an error at the field, and cancelling closes it without
 * running the action.
 */
#include "app/screens/exam/password_dialog.h"

#include "app/models/records/exam_computer.h"
#include "app/provider/api_provider.h"
#include "app/provider/exam.h"
#include "app/widgets/dialogs/owned_dialog.h"
#include "intl_extractor/intl.h"
#include "ui/controls/buttons.h"
#include "ui/controls/dialog.h"
#include "ui/controls/text_field.h"
#include "ui/kit.h"

namespace quarn {
namespace {

struct PasswordDialog {
    Callback action;

    StatePtr createState() const;
};

class PasswordDialogState : public State<PasswordDialog> {
    Element build() override {
        return AlertDialog{
            .kind = MessageKind::question,
            .title = intl("Passwort"),
            .content = TextField{.controller = &m_password,
                                 .hint = intl("Passwort"),
                                 .error = m_refused ? intl("Falsches Passwort") : QString(),
                                 .obscure = true,
                                 .revealable = true,
                                 .autofocus = true,
                                 .onSubmitted = [this](const QString&) { submitPasswordText(); }},
            .actions = {TextButton{.label = intl("Abbrechen"),
                                   .onTap = [this] { route().close(); }},
                        FilledButton{.label = intl("Weiter"),
                                     .onTap = [this] { submitPasswordText(); }}},
            .width = 380,
        };
    }

    void submitPasswordText() {
        // Written on each attempt, so the right password also clears an earlier error.
        setState(m_refused, m_password.text() != Exam::password);
        // A second submit while the dialog is already closing stops here, otherwise the action
        // would run twice.
        if (m_refused || !route().isOpen())
            return;
        // Closes first, so that a page opened by the action does not come to lie over the dialog.
        route().close();
        props().action();
    }

    TextController m_password;
    bool m_refused = false;
};

StatePtr PasswordDialog::createState() const {
    return std::make_unique<PasswordDialogState>();
}

} // namespace

void showPasswordDialog(Context& context, Callback action) {
    showOwnedDialog(context, PasswordDialog{std::move(action)});
}

// The flag is a pointer to a member, so one gate serves different settings of the computer. The
// empty id is tested before it: a record that has no id yet asks for the password whatever its
// flag says. Without Exam::activated nothing is asked.
void passGate(Context& context, bool V2ExamComputer::* flag, const Callback& action) {
    const V2ExamComputer& computer = *context.of<ApiProvider>().examComputer();
    if (Exam::activated && (computer.id.isEmpty() || computer.*flag))
        showPasswordDialog(context, action);
    else
        action();
}

} // namespace quarn
