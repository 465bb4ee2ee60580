#pragma once

#include "core/task.h"

#include <functional>
#include <stdexcept>

namespace quarn::test {

/// Runs the event loop until `condition` holds. False if it has not after a generous real time.
[[nodiscard]] bool waitUntil(const std::function<bool()>& condition);

/// Handles the events that are pending now, deferred deletions included.
void processEvents();

/// Runs the event loop until `task` has ended; returns its result or throws its failure.
template <class T>
T await(const Task<T>& task) {
    if (!waitUntil([&] { return !task.isPending(); }) || !task.isDone())
        throw std::logic_error("The task never ended");
    return task.result();
}

} // namespace quarn::test
