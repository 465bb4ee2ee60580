#pragma once

#include "ui/navigation/navigator.h"

// The plain dialogs. Their buttons close the dialog and then run their action; a click outside or
// Escape closes it and runs nothing.
namespace quarn {

class LocalizedMessage;

struct InfoDialogOptions {
    /// By default "Info".
    QString title;
    Callback confirm;
    /// It tells of a failure: after a key, "Bestätigen" takes no Enter for a moment.
    bool reportsFailure = false;
};

/// Await the result to go on when the dialog has closed.
RouteResult infoDialog(Context& context, QString text, InfoDialogOptions options = {});
RouteResult messageDialog(Context& context, const LocalizedMessage& message, Callback confirm);

namespace LocalizedMessageDialog {
RouteResult dialog(const LocalizedMessage& message, Context& context);
}

/// Asks with the buttons "Abbrechen" and "Bestätigen", and opens on "Abbrechen".
void confirmDialog(Context& context, const QString& text, Callback confirm, Callback cancel = {});

} // namespace quarn
