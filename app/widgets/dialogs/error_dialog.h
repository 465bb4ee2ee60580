#pragma once

#include "app/models/json/json_value.h"
#include "core/task.h"
#include "ui/tree/context.h"

#include <exception>

namespace quarn {

/// Answers one HTTP error status in place of the error dialog.
struct ErrorHandler {
    int statusCode = 0;
    /// Gets the app-wide context and the answer's body: its JSON, else its text, and an empty
    /// object if there was none.
    std::function<void(Context&, const JsonValue& body)> handler;
    /// If set, only the bodies that it accepts are handled.
    std::function<bool(const JsonValue& body)> filter;
};

struct ErrorDialogOptions {
    /// Tried in this order, and before those for 403, 400 and 500 that every screen has.
    std::vector<ErrorHandler> handlers;
    /// What the dialog's button does in place of closing it.
    Callback confirm;
};

namespace DialogExtension {

/// Tells the user what went wrong, on top of whatever the top-level navigator shows. Never throws.
///
///     } catch (const std::exception& failure) {
///         DialogExtension::handle(failure, {.handlers = {{404, showUnknownTicket}}});
void handle(const std::exception& failure, const ErrorDialogOptions& options = {});

/// A write that gets no answer waits in the offline queue, and whether the backend has it is
/// unknown: `handle` then says so until a replay is answered, and then shows what became of it.

/// Awaits a write and reports a failure as `handle` does with `options`; for one in doubt it goes
/// on waiting until the outcome is known, after calling `inDoubt`. Yields whether the write was
/// saved.
Task<bool> saving(Task<> write, Callback inDoubt = {}, ErrorDialogOptions options = {});

/// Awaits `work` and hands a failure to `handle`: for a request that nothing else waits for.
Task<> reporting(Task<> work);

} // namespace DialogExtension

} // namespace quarn
