/*
 * Builds alert dialogs with one or two text buttons. The message variants end in `infoDialog`,
 * which has a single button, while `confirmDialog` builds its own with two. Both hand `showDialog`
 * a builder, so the button actions are bound to the dialog's context and not to the caller's.
 */
#include "app/widgets/dialogs/small_dialogs.h"

#include "app/widgets/dialogs/closing_action.h"
#include "intl_extractor/intl.h"
#include "intl_extractor/localized_message.h"
#include "ui/controls/buttons.h"
#include "ui/controls/dialog.h"
#include "ui/input/focus.h"

namespace quarn {

RouteResult infoDialog(Context& context, MessageKind kind, QString text,
                       InfoDialogOptions options) {
    // The lambda copies the texts and callbacks, so a build does not depend on this function's
    // parameters still being there. `intl` is called inside it, so the labels are looked up with
    // each build.
    return showDialog(context, Builder{[=](Context& dialog) {
                          return AlertDialog{
                              .kind = kind,
                              .title = options.title.isEmpty() ? intl("Info") : options.title,
                              .content = text,
                              .actions = {TextButton{.label = intl("Bestätigen"),
                                                     .onTap = closeThen(dialog, options.confirm),
                                                     .autofocus = true}}};
                      }});
}

RouteResult messageDialog(Context& context, MessageKind kind, const LocalizedMessage& message,
                          Callback confirm) {
    // Title and text are read here, once, so the dialog keeps no reference to the message. An
    // empty title becomes "Info" in `infoDialog`.
    return infoDialog(context, kind, message.message(), {message.title(), std::move(confirm)});
}

RouteResult LocalizedMessageDialog::dialog(MessageKind kind, const LocalizedMessage& message,
                                           Context& context) {
    return messageDialog(context, kind, message, {});
}

void confirmDialog(Context& context, const QString& text, Callback confirm, Callback cancel) {
    // The result is dropped, so a caller learns the answer only through the two callbacks.
    showDialog(context, Builder{[=](Context& dialog) {
                   return AlertDialog{
                       .kind = MessageKind::question,
                       .title = intl("Bestätigen"),
                       .content = text,
                       // It asks before what ends or deletes something: a
                       // stray Enter keeps things as they are.
                       .actions = {DefaultFocus{TextButton{.label = intl("Abbrechen"),
                                                           .onTap = closeThen(dialog, cancel)}},
                                   TextButton{.label = intl("Bestätigen"),
                                              .onTap = closeThen(dialog, confirm),
                                              .commits = true}}};
               }});
}

} // namespace quarn
