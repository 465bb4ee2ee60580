/*
 * Frames the chat screen with a title bar that offers a refresh and the school's contact button.
 */
#include "app/screens/homepage/drivingschool_tab/chat/chat_page.h"

#include "app/screens/homepage/drivingschool_tab/chat/chat_screen.h"
#include "app/screens/homepage/drivingschool_tab/contact/contact_buttons.h"
#include "app/screens/homepage/drivingschool_tab/tab_info.h"
#include "app/widgets/page/simple_app_bar.h"
#include "intl_extractor/intl.h"
#include "ui/controls/refresh.h"
#include "ui/kit.h"

namespace quarn {

Element ChatPage::build(Context& context) const {
    // The provider is looked up during the build and held by reference, so a later press does not
    // go through the context again. Failures of the reload go through showingFailure.
    const auto refresh = [&api = context.of<ApiProvider>()] {
        return showingFailure(reloadChats(api));
    };
    return Scaffold{
        .appBar = SimpleAppBar{.title = Text{intl("Nachrichten")},
                               .actions = {RefreshButton{refresh}, DrivingSchoolContactButton{}},
                               .scrolledUnderElevation = 0},
        .body = ChatScreen{chat}};
}

} // namespace quarn
