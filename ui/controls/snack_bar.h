#pragma once

#include "ui/basic/intl_text.h"
#include "ui/input/message.h"
#include "ui/tree/node.h"

#include <QColor>

#include <chrono>

namespace quarn {

/// A brief message at the bottom of the window, above all pages, which keep out of its band
/// while it shows (`OverlayKind::bar`).
struct SnackBar {
    /// A duration for news that must not go unseen: the bar leaves only by its action.
    static constexpr std::chrono::milliseconds untilClosed{0};

    /// What it tells, which decides the keys its action takes; there is no default.
    MessageKind kind;
    /// Worded again as it is built, so that a bar that stays follows a change of language.
    Wording content;
    /// A button at the end, which also closes the bar.
    Wording actionLabel;
    Callback onAction;
    QColor color;
    std::chrono::milliseconds duration{4000};
    double width = 384;
    /// Where the bar speaks for an object, as its action does: it goes at once when that does.
    const QObject* owner = nullptr;
};

/// Shows the bar as soon as the present one, if any, has slid away. It outlives `context`. A bar
/// shown `untilClosed` comes back after those that took its place, unless another such bar
/// replaces it.
void showSnackBar(Context& context, SnackBar bar);
/// Hides the present bar, unless it waits to be closed.
void hideSnackBar(Context& context);

} // namespace quarn
