#pragma once

#include "core/changes.h"
#include "core/task.h"
#include "ui/tree/component.h"

namespace quarn {

/// Builds the fields of a form, which may run `save` when the last one is submitted.
using PersistFields = std::function<Element(const Callback& save)>;

/// The page around the fields of a car or companion: it validates, saves, deletes, asks before
/// changes are lost, and closes when its request has succeeded.
struct PersistPage {
    QString title;
    /// See `LeaveGuard`; empty for a record that is already stored.
    QString newQuestion;
    /// Added to the question before the changes are dropped; asked again after every try, such as
    /// one that got no answer and may have arrived.
    std::function<QString()> discardMessage;
    /// Runs when the learner drops the changes, before the page closes.
    Callback onDiscard;
    /// Of the fields against what they showed when the page opened.
    Changes changes;
    /// A record that drives refer to is never deleted.
    bool usedByDrives = false;
    std::function<Task<>()> save;
    std::function<Task<>()> remove;
    PersistFields fields;

    StatePtr createState() const;
};

/// The compact counterpart, which only saves. Its request goes on if it is closed meanwhile.
struct PersistDialog {
    QString title;
    std::function<Task<>()> save;
    PersistFields fields;

    StatePtr createState() const;
};

/// Lets `request` run to its end, whoever waits, and shows its failure in the error dialog.
/// Yields whether it has succeeded; for a write in doubt, once its outcome is known, after
/// calling `inDoubt`.
Task<bool> runReportingFailure(Task<> request, Callback inDoubt = {});

/// Awaits a store's request, and hands the record on if anybody wants it.
template <class Record>
Task<> handOver(Task<Record> request, std::function<void(const Record&)> onSaved = {}) {
    const Record saved = co_await request;
    if (onSaved)
        onSaved(saved);
}

} // namespace quarn
