#include "app/screens/shared/logout.h"

#include "app/network/backend.h"
#include "app/provider/api_provider.h"
#include "app/provider/notifications_service.h"
#include "app/provider/stores.h"
#include "app/widgets/dialogs/error_dialog.h"
#include "core/clock.h"

namespace quarn {
namespace {

/// A sign-out must not hang on a backend that does not answer.
constexpr auto kLongestGoodbye = 5s;

/// Lets one sign-out run at a time.
class SignOut : public QObject {
public:
    explicit SignOut(Stores& stores) : m_stores(stores) {}

    Task<> startOrJoin() {
        if (!m_running || !m_running->isPending())
            m_running = run();
        return *m_running;
    }

private:
    Task<> run() {
        const Task<> goodbye =
            withTimeout(m_stores.get<NotificationsService>().unregisterDevice(), kLongestGoodbye);
        // Afterwards the queue replays what it holds only at this account's next sign-in, and a
        // public PC, which keeps it in memory, may end first.
        const Task<> lastTry =
            withTimeout(m_stores.api().backend().offlineQueue().sendNow(), kLongestGoodbye);
        co_await goodbye.settled();
        co_await lastTry.settled();
        m_stores.api().signOut();
        // Only now: signing out closes every dialog.
        co_await DialogExtension::reporting(goodbye);
    }

    Stores& m_stores;
    std::optional<Task<>> m_running;
};

} // namespace

Task<> logout(Stores& stores) {
    return stores.get<SignOut>().startOrJoin();
}

} // namespace quarn
