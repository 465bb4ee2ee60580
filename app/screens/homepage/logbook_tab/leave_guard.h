#pragma once

#include "core/changes.h"
#include "core/task.h"
#include "ui/tree/component.h"

namespace quarn {

/// Keeps a form with unsaved changes from being left, whether backwards, through the drawer, by an
/// opened notification or by closing the window, and asks whether to save or to drop them. Saved or
/// dropped, the learner goes where they were going: back, to the other destination, or out of the
/// program.
struct LeaveGuard {
    /// Of what the form holds against what it opened with; nothing else makes a form changed.
    Changes changes;
    /// What is asked about something new. Empty for changes to something that is already stored.
    QString newQuestion;
    /// Said below the question, such as that a try that got no answer may have arrived. Asked as
    /// the question opens, since what is known of such a try changes while the form is open.
    std::function<QString()> message;
    /// Saves, and yields whether it did; the leave then goes on.
    std::function<Task<bool>()> onSave;
    /// Drops the changes and closes the form, before the leave goes on.
    Callback onDiscard;
    Element child;

    StatePtr createState() const;
};

} // namespace quarn
