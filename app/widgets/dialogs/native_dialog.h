#pragma once

#include "ui/input/message.h"
#include "ui/navigation/navigator.h"
#include "ui/theme/icon_data.h"

namespace quarn {

struct NativeDialogOption {
    QString text;
    Callback onPressed;
    /// Ends, deletes, signs out or closes something. The dialog never opens on such an option,
    /// so that a stray Enter does not choose it, and it takes no Enter in the dialog's first
    /// moments.
    bool destructive = false;
    /// It binds or sends something, and so takes no Enter in the dialog's first moments either.
    bool commits = false;
};

/// A choice between a few actions, one button each. A button closes the dialog and then acts.
struct NativeDialog {
    /// What it tells or asks, which decides the keys its buttons take; there is no default. A
    /// dialog that reports a failure is one, even where it offers a way on.
    MessageKind kind;
    IconData icon;
    QString title;
    QString message;
    std::vector<NativeDialogOption> options;
    /// Whether "Abbrechen" follows the options, and what it does besides closing.
    bool showCancel = true;
    Callback onCancel;
    /// The option that has the focus when the dialog opens, so that Enter chooses it; where that
    /// one is destructive, the first that is not, such as "Abbrechen".
    int defaultOption = 0;

    Element build(Context& context) const;
};

/// Await the result to go on when the dialog has closed. The buttons act for `context`, so the
/// dialog closes when that goes (see `showOwnedDialog`).
RouteResult showNativeDialog(Context& context, NativeDialog dialog);

} // namespace quarn
