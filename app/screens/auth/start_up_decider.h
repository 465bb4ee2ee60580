#pragma once

#include "app/navigator/app_navigator.h"
#include "core/date_time.h"
#include "core/notifier.h"
#include "core/task.h"

namespace quarn {

class ApiProvider;
class Stores;

/// Loads what the first page needs, and says which page that is. It notifies as it gets on.
class StartUpDecider : public Notifier {
public:
    struct Decision {
        NavigationRoute route;
        /// When the learner's ticket expired, if it has.
        std::optional<DateTime> expiredAt = {};
    };

    explicit StartUpDecider(Stores& stores);

    /// Throws if the signed-in person's data cannot be had. Yields nothing if the backend has
    /// turned the session down: the sign-out that follows starts anew.
    Task<std::optional<Decision>> decide();

    /// From 0 to 1.
    double progress() const;

private:
    Task<bool> isBuildTooOld();
    Task<Decision> startExamComputer();
    Task<> loadUser();
    Task<> loadStaff();
    Task<> loadLearner();
    Task<> loadStudent();
    void loadInBackground();
    Task<> obtainSessionToken();

    /// Awaits `request` as one step of the progress.
    template <class T>
    Task<> step(Task<T> request);

    Stores& m_stores;
    ApiProvider& m_api;
    int m_stepsDone = 0;
};

} // namespace quarn
