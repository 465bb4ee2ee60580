#pragma once

#include "core/task.h"

#include <QString>

namespace quarn {

/// The process-wide state of exam-computer mode. Nothing is notified when it changes: each reader
/// looks when it builds or acts. Whoever changes a value calls its `save` function afterwards.
class Exam {
public:
    /// Whether this PC runs as an exam computer. The marker file decides it at the start.
    static inline bool activated = false;
    /// The administrator's password, as the backend last gave it.
    static inline QString password;
    /// The exam-computer token; empty until the computer is paired.
    static inline QString code;

    /// Fills the three values. The preferences must be open.
    static void initialize();

    /// Each yields whether the value reached the protected store.
    static Task<bool> savePassword();
    static Task<bool> saveCode();
    /// Leaves the mode for later starts too. Throws a `Failure` if the marker cannot be deleted.
    static Task<> saveActivated();

private:
    static void loadPreferences();
};

} // namespace quarn
