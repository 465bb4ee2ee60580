/*
 * Turns a list of options into an alert dialog and decides which button has the focus when it
 * opens. The cancel option joins the list first, so the focus rule, the button types and the
 * closing treat it like the others. Showing goes through `showOwnedDialog`, which ties the dialog
 * to its context.
 */
#include "app/widgets/dialogs/native_dialog.h"

#include "app/widgets/dialogs/closing_action.h"
#include "app/widgets/dialogs/owned_dialog.h"
#include "intl_extractor/intl.h"
#include "ui/basic/text.h"
#include "ui/controls/dialog.h"
#include "ui/controls/simple_blocks.h"
#include "ui/input/focus.h"
#include "ui/layout/flex.h"

namespace quarn {

Element NativeDialog::build(Context& context) const {
    std::vector<NativeDialogOption> choices = options;
    if (showCancel)
        choices.push_back({intl("Abbrechen"), onCancel});
    int focused = std::clamp(defaultOption, 0, int(std::ssize(choices)) - 1);
    // Moves the focus off a destructive option. With a destructive option 0 followed by the cancel
    // option, `focused` goes from 0 to 1; if every choice is destructive it becomes -1, which
    // matches no index, so no button is wrapped in `DefaultFocus`.
    if (!choices.empty() && choices[size_t(focused)].destructive) {
        const auto safe = std::ranges::find(choices, false, &NativeDialogOption::destructive);
        focused = safe != choices.end() ? int(safe - choices.begin()) : -1;
    }
    const Elements buttons = each(choices, [&](const NativeDialogOption& choice, int index) {
        const Element button =
            SimpleTonalButton{.label = choice.text,
                              .onTap = closeThen(context, choice.onPressed),
                              .type = tonalButtonTypeAt(index, std::ssize(choices)),
                              .commits = choice.commits || choice.destructive};
        return index == focused ? Element(DefaultFocus{button}) : button;
    });
    return AlertDialog{
        .kind = kind,
        .icon = when(icon, Icon{icon, context.colors().primary, 32}),
        .title = Text{.text = title, .align = TextAlign::center},
        .content = when(!message.isEmpty(), Text{.text = message, .align = TextAlign::center}),
        .actions = buttons,
        .width = 400,
        .stacksActions = true};
}

RouteResult showNativeDialog(Context& context, NativeDialog dialog) {
    return showOwnedDialog(context, std::move(dialog));
}

} // namespace quarn
