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
    /// destination. True keeps the user where they are; the page then says why.
    std::function<bool()> refusesToLeave = [] { return false; };
};

} // namespace quarn
