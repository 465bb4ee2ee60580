#include "app/screens/shared/logout.h"

#include "app/provider/api_provider.h"
#include "app/provider/notifications_service.h"
#include "app/provider/stores.h"
#include "app/widgets/dialogs/error_dialog.h"

namespace quarn {

Task<> logout(Stores& stores) {
    try {
        co_await stores.get<NotificationsService>().unregisterDevice();
    } catch (const std::exception& failure) {
        // Signing out closes every dialog, so this one opens after it.
        stores.api().signOut();
        DialogExtension::handle(failure);
        co_return;
    }
    stores.api().signOut();
}

} // namespace quarn
