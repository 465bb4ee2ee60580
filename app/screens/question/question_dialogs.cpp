/*
 * Builds the dialogs around the end of a run. Leaving first passes the password gate and then
 * asks, in words that depend on whether an exam is activated; `leave` is tied to the confirming
 * option alone. The dialog about the time takes no callback and opens on the app-wide navigator's
 * context.
 */
#include "app/screens/question/question_dialogs.h"

#include "app/models/records/exam_computer.h"
#include "app/navigator/app_navigator.h"
#include "app/provider/exam.h"
#include "app/screens/exam/password_dialog.h"
#include "app/widgets/dialogs/banner_dialog.h"
#include "app/widgets/dialogs/native_dialog.h"
#include "intl_extractor/intl.h"
#include "ui/kit.h"

namespace quarn {
namespace {

NativeDialog endSessionDialog(const Callback& leave) {
    return {.kind = MessageKind::question,
            .icon = Icons::home,
            .title = intl("Möchtest du diese Sitzung beenden?"),
            .options = {{intl("Weiter lernen")}, {intl("Beenden"), leave, true}},
            .showCancel = false};
}

// Unlike the session dialog, this one has no option to go on, and it leaves `showCancel` at its
// default.
NativeDialog abortExamDialog(const Callback& leave) {
    return {.kind = MessageKind::question,
            .icon = Icons::home,
            .title = intl("Prüfung abbrechen und zurück zur Übersicht?"),
            .message = intl("Achtung, die Prüfung wird abgebrochen und sie kann nur durch ein "
                            "Passwort neugestartet werden"),
            .options = {{intl("Prüfung abbrechen"), leave, true}}};
}

} // namespace

void showExitDialog(Context& context, const Callback& leave) {
    // `leave` is copied into the callback, as the gate may have to wait for a password first;
    // `context` is held by reference and has to last until then.
    passGate(context, &V2ExamComputer::passwordPromptOnExamCancel, [&context, leave] {
        showNativeDialog(context,
                         Exam::activated ? abortExamDialog(leave) : endSessionDialog(leave));
    });
}

void showTimeIsUpDialog() {
    // It may come as the learner presses keys to answer, and must not go with one of them.
    const BannerDialog dialog{.kind = MessageKind::failure,
                              .title = intl("Zeit ausgelaufen"),
                              .text = intl("Mit ein bisschen mehr Übung schaffst du es bestimmt "
                                           "beim nächsten Mal in der Zeit."),
                              .image = "assets/banner/banner_9_time.svg"};
    showDialog(AppNavigator::context(), dialog, false);
}

} // namespace quarn
