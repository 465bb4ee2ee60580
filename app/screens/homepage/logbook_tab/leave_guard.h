#pragma once

#include "ui/tree/component.h"

namespace quarn {

/// Keeps a form with unsaved changes from being left, whether backwards or through the drawer,
/// and asks whether to save or to drop them.
struct LeaveGuard {
    bool changed = false;
    /// What is asked about something new. Empty for changes to something that is already stored.
    QString newQuestion;
    /// Said below the question, such as that a try that got no answer may have arrived.
    QString message;
    Callback onSave;
    Callback onDiscard;
    Element child;

    StatePtr createState() const;
};

} // namespace quarn
