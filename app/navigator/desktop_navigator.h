#pragma once

#include "ui/navigation/navigator.h"

#include <QPointer>

namespace quarn {

/// Lets a page that covers the whole window open another beside the home shell's drawer:
/// `storeOf<DesktopNavigatorProvider>(context).navigator`.
struct DesktopNavigatorProvider {
    /// That of the open destination; null while there is no home shell, as on an exam computer.
    QPointer<Navigator> navigator;
    /// Set by a page that may hold unsaved work, and asked before the drawer changes the
    /// destination, an opened notification ends the page or the window closes, with what that
    /// leave does. True keeps the user where they are; the page then asks, and once the user has
    /// dropped their work, it runs `leave` itself.
    std::function<bool(Callback leave)> refusesToLeave = [](const Callback&) { return false; };
};

} // namespace quarn
