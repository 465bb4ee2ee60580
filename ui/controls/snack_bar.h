#pragma once

#include "ui/controls/content.h"
#include "ui/tree/node.h"

#include <QColor>

#include <chrono>

namespace quarn {

/// A brief message that floats at the bottom of the window, above all pages.
struct SnackBar {
    Content content;
    /// A button at the end, which also closes the bar.
    QString actionLabel;
    Callback onAction;
    QColor color;
    std::chrono::milliseconds duration{4000};
    double width = 384;
};

/// Shows the bar as soon as the present one, if any, has slid away. It outlives `context`.
void showSnackBar(Context& context, SnackBar bar);
void hideSnackBar(Context& context);

} // namespace quarn
