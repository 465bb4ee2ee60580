#include "app/screens/homepage/settings_tab/notification_settings_tab.h"

#include "app/models/records/notifications.h"
#include "app/models/records/profile.h"
#include "app/provider/api_provider.h"
#include "app/widgets/dialogs/error_dialog.h"
#include "app/widgets/page/error_screen.h"
#include "app/widgets/page/simple_page.h"
#include "intl_extractor/intl.h"
#include "ui/controls/list_tile.h"
#include "ui/kit.h"

namespace quarn {
namespace {

Task<> toggleSubscription(ApiProvider& api, Ref<V2NotificationTopic> topic) {
    co_await DialogExtension::reporting(
        topic->subscribed ? api.deleteV2StudentNotificationTopicSubscription(topic->topic)
                          : api.putV2StudentNotificationTopicSubscription(topic->topic));
}

} // namespace

Element NotificationSettingsTab::build(Context& context) const {
    ApiProvider& api = context.watch<ApiProvider>();
    if (!api.student())
        return ErrorScreen{"student is null"};
    const auto tile = [&api](const Ref<V2NotificationTopic>& topic) {
        return SwitchListTile{
            .title = topic->designation,
            .value = topic->subscribed,
            .onChanged = [&api, topic](bool) { launch(toggleSubscription(api, topic)); }};
    };
    return SimplePage{intl("Benachrichtigungen"),
                      Column{separated(each(api.student()->notificationTopics, tile), Divider{1})}};
}

} // namespace quarn
