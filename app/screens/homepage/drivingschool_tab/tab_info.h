#pragma once

#include "core/task.h"
#include "ui/tree/element.h"

namespace quarn {

class ApiProvider;

/// One tab of the driving-school page.
struct TabInfo {
    /// By which the tab can be asked for from outside; most have none.
    QString id;
    /// The label, in the language of the moment.
    QString (*tab)() = nullptr;
    Element screen;
    Task<> (*reload)(ApiProvider&) = nullptr;
    bool isVisible = false;
};

/// The tabs that the school has switched on and that have something to show. The store must hold
/// the education. Staff have their calendar as a destination of its own.
std::vector<TabInfo> offeredTabs(const ApiProvider& api);

Task<> reloadEducation(ApiProvider& api);
Task<> reloadChats(ApiProvider& api);

/// Waits for `task`, and opens the error dialog if it fails.
Task<> showingFailure(Task<> task);

} // namespace quarn
