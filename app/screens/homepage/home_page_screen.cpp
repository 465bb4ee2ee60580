/*
 * Shows the drawer beside the chosen destination and reacts to push messages that were opened. The
 * choice itself lives in HomePageProvider: select() writes to it, build() watches it and gives the
 * destination a navigator of its own. Any change of destination goes through leaveThen(), so that
 * a page with something to lose can hold it up. A chat message either switches to the messages tab
 * or pushes a chat page, depending on what lies above the shell.
 */
#include "app/screens/homepage/home_page_screen.h"

#include "app/navigator/desktop_navigator.h"
#include "app/navigator/store_access.h"
#include "app/provider/api_provider.h"
#include "app/provider/homepage_screen.h"
#include "app/provider/notifications_service.h"
#include "app/screens/homepage/destinations.h"
#include "app/screens/homepage/drivingschool_tab/chat/chat_page.h"
#include "app/screens/homepage/first_run_hints.h"
#include "app/screens/homepage/home_drawer.h"
#include "ui/kit.h"

namespace quarn {
namespace {

// Runs inside the NavigatorHost, so the navigator it stores is the one of the open destination,
// not the one that holds the shell. It is stored anew each time this builds.
Element destinationPage(Context& context) {
    storeOf<DesktopNavigatorProvider>(context).navigator = &context.navigator();
    return DestinationProvider::of(context).page(context);
}

class HomePageState : public State<HomePageScreen> {
    void init() override {
        storeOf<NotificationsService>(*this).listenOnOpened(
            this, [this](const ParsedRemoteMessage& message) { openPushMessage(message); });
        if (of<ApiProvider>().student())
            afterLayout([this] { launch(showFirstRunHints(*this)); });
    }

    Element build() override {
        const ApiProvider& api = watch<ApiProvider>();
        // After a sign-out the pages would find the store empty.
        if (!api.student() && !api.isEmployee())
            return Box{.color = colors().surface};

        HomePageProvider& home = watchStore<HomePageProvider>(*this);
        const std::vector<Destination> destinations = destinationsFor(api);
        // Kept in a member because Provide below gets a pointer to it, which has to stay valid
        // after build() returns.
        m_destination = destinationOrFirst(destinations, home.selectedId());

        // The key of the host, such as "goal/3". Another id or another visit number makes another
        // key, and the old navigator goes with its pages.
        const QString visit = m_destination.id + '/' + QString::number(home.visit());
        const Element pages = Provide<Destination>{
            &m_destination, keyed(visit, NavigatorHost{.home = Builder{destinationPage}})};
        // The drawer marks the id of the destination found above, not the stored one, so the mark
        // and the page agree.
        const HomeDrawer drawer{destinations, m_destination.id,
                                [this](const QString& id) { select(id); }};
        return Box{.color = colors().surface,
                   .child = Row{{.cross = Cross::stretch}, drawer, Expanded{pages}}};
    }

    void select(const QString& destinationId) {
        leaveThen([destinationId](HomePageState& shell) {
            storeOf<HomePageProvider>(shell).select(destinationId);
        });
    }

    /// Leaves the open destination for `go`, at once or once its page has let the user go.
    void leaveThen(std::function<void(HomePageState&)> go) {
        // May run much later, when the page lets go, or after the shell is gone: hence the
        // QPointer, and `go` gets the shell as an argument instead of capturing it.
        const Callback leave = [self = QPointer(this), go] {
            if (self)
                go(*self);
        };
        // True means that the page has taken `leave` and decides when to call it; otherwise
        // nothing holds it up and it runs here.
        if (!storeOf<DesktopNavigatorProvider>(*this).refusesToLeave(leave))
            leave();
    }

    void openPushMessage(const ParsedRemoteMessage& message) {
        if (message.type == ParsedRemoteMessageTopic::learnReminder)
            select("goal");
        else if (message.type == ParsedRemoteMessageTopic::chat)
            launch(openChat());
    }

    Task<> openChat() {
        const List<V2Chat> chats = co_await of<ApiProvider>().getV2Chats();
        if (chats.isEmpty())
            co_return;
        if (!navigator().canPop()) {
            leaveThen([](HomePageState& shell) {
                // The tab is set before the destination is selected, so it is already in place
                // when that page is built.
                storeOf<DrivingSchoolTargetTabProvider>(shell).set("messages");
                storeOf<HomePageProvider>(shell).select("education");
            });
        } else if (!std::exchange(m_showsChatPage, true)) {
            // The exchange above lets one chat page through: while it is open, a second message
            // finds the flag true and pushes nothing.
            co_await navigator().push(ChatPage{chats.front()});
            m_showsChatPage = false;
        }
    }

    Destination m_destination;
    bool m_showsChatPage = false;
};

} // namespace

StatePtr HomePageScreen::createState() const {
    return std::make_unique<HomePageState>();
}

} // namespace quarn
