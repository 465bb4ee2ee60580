#pragma once

#include "core/task.h"

#include <QString>

namespace quarn {

/// Makes the system open links with this program.
class UrlSchemeRegistry {
public:
    virtual ~UrlSchemeRegistry() = default;

    /// Binds `scheme`, such as "quarn", for the current user. Throws a `WriteRefusal` when the
    /// system does not take the entry.
    virtual void registerScheme(const QString& scheme) = 0;
};

/// Keeps the display from going dark, at most until the program ends.
class KeepAwake {
public:
    virtual ~KeepAwake() = default;

    virtual void setEnabled(bool enabled) = 0;
};

/// The user's session with the operating system.
class UserSession {
public:
    virtual ~UserSession() = default;

    /// Asks the system to log the user off. Ends once the system has taken the request, which may
    /// be moments before the session ends; fails with a `Failure` when it refuses.
    virtual Task<> logOff() = 0;
};

/// The aids that the user had switched on in the system when the program started.
struct AccessibilitySettings {
    /// A screen reader runs.
    bool accessibleNavigation = false;
    bool highContrast = false;
};

} // namespace quarn
