#include "app/screens/homepage/settings_tab/account_deletion.h"

#include "app/provider/api_provider.h"
#include "app/provider/stores.h"
#include "app/screens/shared/logout.h"
#include "app/widgets/dialogs/banner_dialog.h"
#include "app/widgets/dialogs/closing_action.h"
#include "app/widgets/dialogs/error_dialog.h"
#include "app/widgets/dialogs/owned_dialog.h"
#include "intl_extractor/intl.h"
#include "ui/controls/buttons.h"
#include "ui/controls/dialog.h"
#include "ui/controls/text_controller.h"
#include "ui/controls/text_field.h"
#include "ui/kit.h"

namespace quarn {
namespace {

struct AccountDeletionConfirmDialog {
    Callback onConfirm;

    StatePtr createState() const;
};

class AccountDeletionConfirmState : public State<AccountDeletionConfirmDialog> {
    Element build() override {
        const bool confirmed = watch(m_typed).text() == m_word;
        const Callback confirm = closeThen(*this, props().onConfirm);
        return AlertDialog{
            .kind = MessageKind::question,
            .title = intl("Konto löschen"),
            .content =
                Column{
                    {.spacing = 16},
                    Text{intl(
                        "Bitte geben Sie {confirmation} ein, um die Kontolöschung zu bestätigen.",
                        {{"confirmation", m_word}})},
                    TextField{.controller = &m_typed,
                              .hint = m_word,
                              .autofocus = true,
                              .formatter = InputFormatters::upperCase(),
                              .onSubmitted =
                                  [this, confirm](const QString& text) {
                                      if (text == m_word)
                                          confirm();
                                  }}},
            .actions = {TextButton{.label = intl("Abbrechen"), .onTap = closeThen(*this)},
                        FilledButton{.label = intl("Bestätigen"),
                                     .onTap = confirm,
                                     .enabled = confirmed,
                                     .commits = true}},
            .width = 420,
        };
    }

    const QString m_word = intl("LÖSCHEN").toUpper();
    TextController m_typed;
};

StatePtr AccountDeletionConfirmDialog::createState() const {
    return std::make_unique<AccountDeletionConfirmState>();
}

Task<> deleteAccount(Stores& stores) {
    const Task<> deletion = stores.api().deleteUser();
    co_await deletion.settled();
    co_await logout(stores);
    // Only now: signing out closes every dialog.
    co_await DialogExtension::reporting(deletion);
}

void warnAndDelete(Context& context) {
    const auto deleteOnce = [&stores = context.of<Stores>(), started = std::make_shared<bool>()] {
        if (!std::exchange(*started, true))
            launch(deleteAccount(stores));
    };
    showDialog(
        context,
        BannerDialog{
            .kind = MessageKind::question,
            .title = intl("Achtung Konto löschen!"),
            .text = intl(
                "Möchtest du wirklich deinen Account löschen? Diese Aktion kann nicht mehr rückgängig gemacht werden. Tu dies nicht, wenn du deine Ausbildung bei deiner Fahrschule noch nicht abgeschlossen hast. Es kann bis zu 30 Werktage dauern bis deine Daten gelöscht werden."),
            .image = "assets/banner/banner_4_stop_police.svg",
            .button = BannerDialogButton{intl("Weiter"), deleteOnce},
        });
}

} // namespace

void startAccountDeletion(Context& context) {
    showOwnedDialog(context, AccountDeletionConfirmDialog{[&context] { warnAndDelete(context); }});
}

} // namespace quarn
