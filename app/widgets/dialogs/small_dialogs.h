#pragma once

#include "ui/input/message.h"
#include "ui/navigation/navigator.h"

// The plain dialogs. Their buttons close the dialog and then run their action; a click outside or
// Escape closes it and runs nothing.
namespace quarn {

class LocalizedMessage;

struct InfoDialogOptions {
    /// By default "Info".
    QString title;
    Callback confirm;
};

/// Tells `text` with the button "Bestätigen": a failure or a notice, as `kind` says, which
/// decides the keys the button takes. Await the result to go on when the dialog has closed.
RouteResult infoDialog(Context& context, MessageKind kind, QString text,
                       InfoDialogOptions options = {});
RouteResult messageDialog(Context& context, MessageKind kind, const LocalizedMessage& message,
                          Callback confirm);

namespace LocalizedMessageDialog {
RouteResult dialog(MessageKind kind, const LocalizedMessage& message, Context& context);
}

/// Asks with the buttons "Abbrechen" and "Bestätigen", and opens on "Abbrechen". It is a
/// question, and takes its keys as one.
void confirmDialog(Context& context, const QString& text, Callback confirm, Callback cancel = {});

} // namespace quarn
