#pragma once

#include "core/task.h"
#include "ui/tree/component.h"

namespace quarn {

/// The button "Aktualisieren", for an app bar. F5 presses it too. It spins until the task has
/// ended, and starts no second one meanwhile. Showing a failure is up to the task.
struct RefreshButton {
    std::function<Task<>()> onRefresh;

    StatePtr createState() const;
};

/// Lays a `RefreshButton` over the top right corner of a list: the desktop's pull-to-refresh.
struct Refreshable {
    std::function<Task<>()> onRefresh;
    Element child;

    Element build(Context& context) const;
};

} // namespace quarn
