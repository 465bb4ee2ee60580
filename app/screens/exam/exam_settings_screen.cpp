/*
 * Shows the school's settings for this exam computer and offers three actions, which differ in
 * what they leave behind. Signing off drops the pairing but keeps the exam mode, deactivating ends
 * both and closes the window, and leaving the app just closes the window. Each action is confirmed
 * in a dialog first, and the changes to mode and pairing are made through exam_mode.
 */
#include "app/screens/exam/exam_settings_screen.h"

#include "app/models/records/exam_computer.h"
#include "app/navigator/app_navigator.h"
#include "app/platform/platform.h"
#include "app/platform/window_frame.h"
#include "app/provider/api_provider.h"
#include "app/screens/exam/exam_mode.h"
#include "app/widgets/dialogs/native_dialog.h"
#include "app/widgets/page/simple_app_bar.h"
#include "intl_extractor/intl.h"
#include "ui/controls/list_tile.h"
#include "ui/controls/simple_card.h"
#include "ui/kit.h"

namespace quarn {
namespace {

constexpr Insets kAroundTiles(0, 0, 0, 8);

// The token is cleared before the fetcher route opens, so the route already finds the computer
// unpaired. Exam::activated is left alone.
void signOff(ApiProvider& api) {
    unpairExamComputer(api);
    AppNavigator::clearAllAndNavigateNamed(NavigationRoute::fetcher);
}

// The order matters: leaving the exam mode can fail, and is tried while the pairing is still
// whole. If it yields false, the token and the channel are kept and the window stays open, so the
// computer goes on as an exam computer.
Task<> deactivate(ApiProvider& api, WindowFrame& window) {
    if (!co_await leaveExamMode(api))
        co_return;
    // This starts the save of the emptied token without waiting for it, which is why the window
    // must not close straight away.
    unpairExamComputer(api);
    // Time for the credential store to forget the token.
    co_await Clock::current().delay(2s);
    window.close();
}

Element flags(const V2ExamComputer& computer) {
    // The tiles get no handler for changes: the values come from the school and are only displayed
    // here.
    const auto flag = [](const QString& title, bool value) {
        return SwitchListTile{.title = title, .value = value};
    };
    return SimpleCard{
        .title = intl("Prüfungscomputer"),
        .padding = kAroundTiles,
        .child =
            Column{
                ListTile{.leading = Icons::computer, .title = computer.name},
                flag(intl("Passwortabfrage bei Prüfungsabbruch"),
                     computer.passwordPromptOnExamCancel),
                flag(intl("Passwortabfrage bei manueller Prüfung"),
                     computer.passwordPromptOnManualExam),
                flag(intl("Geburtstagsabfrage bei geplanter Prüfung"),
                     computer.birthdayPromptOnStart),
            },
    };
}

Element actions(Context& context) {
    ApiProvider& api = context.of<ApiProvider>();
    WindowFrame& window = context.of<Platform>().windowFrame;
    // Makes a tap handler that opens the confirming dialog; the action itself sits in the option
    // and runs from there. The handler copies the texts and the option, because the arguments
    // passed below are temporaries that are gone when the tap comes. The context is held by
    // reference and must still exist then.
    const auto asks = [&context](const QString& title, const QString& message,
                                 const NativeDialogOption& option) {
        return [=, &context] {
            showNativeDialog(context, {.kind = MessageKind::question,
                                       .title = title,
                                       .message = message,
                                       .options = {option}});
        };
    };
    // Shared by the dialogs for deactivating and for closing the app, so a change to the text
    // shows in both.
    const QString regularUse =
        intl("Du kannst optional auch diesen Prüfungscomputer deaktivieren, wenn "
             "du diesen Computer regulär zum Lernen verwenden möchtest.");
    return SimpleCard{
        .title = intl("Aktionen"),
        .padding = kAroundTiles,
        .child =
            Column{
                ListTile{.leading = Icons::password,
                         .title = intl("Abmelden"),
                         .subtitle = intl("Ändere den Zugangscode für die Prüfung"),
                         .onTap = asks(intl("Abmelden"),
                                       intl("Nachdem du dich abgemeldet hast, musst du den "
                                            "Verknüpfungscode aus dem Dashboard erneut eingeben"),
                                       {intl("Abmelden"), [&api] { signOff(api); }, true})},
                ListTile{.leading = Icons::close,
                         .title = intl("Prüfungsmodus deaktivieren"),
                         .subtitle = intl("Kehre zum normalen Modus zurück"),
                         .onTap = asks(intl("Prüfungsmodus deaktivieren"), regularUse,
                                       {intl("Deaktivieren"),
                                        [&] { launch(deactivate(api, window)); }, true})},
                ListTile{.leading = Icons::exitToApp,
                         .title = intl("App verlassen"),
                         .subtitle = intl("Beende die Anwendung"),
                         .onTap =
                             asks(intl("App schließen"), regularUse,
                                  {intl("App schließen"), [&window] { window.close(); }, true}),
                         .foreground = context.colors().error},
            },
    };
}

} // namespace

Element ExamSettingsScreen::build(Context& context) const {
    // The exam computer's record is dereferenced, so this page may only be opened once it is
    // loaded. Watching the provider lets the displayed values follow a later change.
    const Element cards = Column{
        {.spacing = 16}, flags(*context.watch<ApiProvider>().examComputer()), actions(context)};
    return Scaffold{.appBar = SimpleAppBar{.title = Text{intl("Einstellungen")}},
                    .body = ScrollView{.padding = 16, .child = MaxWidth{cards, 700}}};
}

} // namespace quarn
