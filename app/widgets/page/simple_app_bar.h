#pragma once

#include "ui/tree/context.h"

#include <QColor>

namespace quarn {

/// The top bar of every page: the way back if there is one, the title and the page's actions.
/// Except on an exam computer it is also the window's caption, with its buttons and drag area.
///
///     Scaffold{.appBar = SimpleAppBar{.title = Text{intl("Profil")}}, .body = ...}
struct SimpleAppBar {
    /// The least height; a title that wraps makes it higher.
    static constexpr double kHeight = 56;

    Element title;
    Elements actions;
    bool centerTitle = false;
    QColor backgroundColor;
    /// What the back arrow does in place of closing the page.
    Callback onClose;
    /// White, for a bar over a colour or a picture.
    bool lightForeground = false;
    double elevation = 0;
    /// While the page's content is scrolled under the bar.
    double scrolledUnderElevation = 3;
    QColor scrolledUnderColor;

    Element build(Context& context) const;
};

} // namespace quarn
