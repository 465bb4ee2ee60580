#pragma once

#include "ui/navigation/navigator.h"

#include <QPointer>

namespace quarn {

/// Lets a page that covers the whole window open another beside the home shell's drawer:
/// `storeOf<DesktopNavigatorProvider>(context).navigator`.
struct DesktopNavigatorProvider {
    /// That of the open destination; null while there is no home shell, as on an exam computer.
    QPointer<Navigator> navigator;
};

} // namespace quarn
