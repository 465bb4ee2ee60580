/*
 * Shows the learner's first chat, or the reason why there is none: first missing education data,
 * then an empty list of chats.
 */
#include "app/screens/homepage/drivingschool_tab/chat/messages_tab.h"

#include "app/models/records/chat.h"
#include "app/screens/homepage/drivingschool_tab/chat/chat_screen.h"
#include "app/screens/homepage/drivingschool_tab/missing_data.h"
#include "app/screens/homepage/drivingschool_tab/tab_info.h"
#include "ui/controls/empty_view.h"
#include "ui/kit.h"

namespace quarn {

Element StudentMessagesTab::build(Context& context) const {
    const ApiProvider& api = context.watch<ApiProvider>();
    if (const Element error = missingEducationScreen(api))
        return error;
    if (api.chats().isEmpty())
        return Center{
            EmptyView{Icons::message, "Hier bekommst du Nachrichten von deiner Fahrschule"}};
    // A reload may bring another chat to the front, which needs its own history.
    const Ref<V2Chat> chat = api.chats().front();
    // Another partner id gives the screen a new state, whose init fetches that history; the same
    // id keeps the state and its scroll position.
    return keyed(chat->receiver->id, ChatScreen{chat});
}

} // namespace quarn
