/*
 * Takes push messages through the running app, from the permission to the sign-out. Each test
 * gives platform.push a message, a permission state or a device token, then reads the effect from
 * the stores, the dismissed notifications or the requests that reach the backend. Messages come in
 * by three ways here: foreground, background and opened.
 */
#include "app/provider/api_provider.h"
#include "app/provider/homepage_screen.h"
#include "app/provider/notifications_service.h"
#include "app/screens/shared/logout.h"
#include "tests/support/journey/journey.h"

namespace quarn {
namespace {

using PushJourney = test::Journey;
using Arrival = PushMessaging::Arrival;
using testing::ElementsAre;

TEST_F(PushJourney, AMessageCountsAtOnceAndOneOfAnUnknownTypeIsDropped) {
    backend.reply("GET v2/student/notifications", QJsonArray());
    app.signIn();
    int chatMessages = 0;
    const QObject owner;
    app.stores().get<NotificationsService>().listenOnMessage(
        &owner, {ParsedRemoteMessageTopic::chat}, [&](const auto&) { ++chatMessages; });
    // Drops the requests of the sign-in, so that the two awaits at the end can only be met by
    // loads that follow the messages.
    backend.forgetRequests();

    // All four messages carry the id n1. The two chats reach the listener twice yet leave a single
    // entry in the list, and learnReminder is not the learn_reminder that a later test opens.
    for (const char* type : {"learnReminder", "chat", "chat", "update_notification"})
        platform.push.onMessage(Arrival::foreground,
                                {{"type", type}, {"notification_store_id", "n1"}});
    EXPECT_EQ(chatMessages, 2);
    ASSERT_EQ(app.api().notifications().size(), 1);
    EXPECT_EQ(app.api().notifications()[0]->notificationTopic, "chat");
    backend.await("GET v2/student/notifications");
    backend.await("GET v2/chats");
}

TEST_F(PushJourney, ADeletionRemovesTheShownNotifications) {
    app.start();
    platform.push.onMessage(Arrival::background,
                            {{"type", "delete_notification"}, {"notification_ids", "a,b"}});
    EXPECT_THAT(platform.notifications.dismissed, ElementsAre("a", "b"));
}

TEST_F(PushJourney, AnOpenedReminderLeadsToTheGoals) {
    app.signIn();
    platform.push.onMessage(Arrival::opened, {{"type", "learn_reminder"}});
    EXPECT_EQ(app.stores().get<HomePageProvider>().selectedId(), "goal");
}

TEST_F(PushJourney, ExplainsBeforeItAsksForThePermission) {
    platform.push.permitted = false;
    app.signIn().advance(700ms).waitFor("Quarn möchte dir Mitteilungen schicken");
    // The explanation alone must not grant anything; the permission comes with the tap on the
    // button.
    EXPECT_FALSE(platform.push.permitted);
    app.tap("Weiter");
    EXPECT_TRUE(platform.push.permitted);
}

TEST_F(PushJourney, TheSignOutGoesOnIfTheDeviceCannotBeUnregistered) {
    platform.push.deviceToken = "device-1";
    app.signIn();
    EXPECT_EQ(backend.await("PUT v2/student/fcm-token").json("token"), "device-1");

    // The refused request must still carry the token, and the student must be gone afterwards
    // although the device stays registered.
    backend.fail("DELETE v2/student/fcm-token", 503);
    launch(logout(app.stores()));
    EXPECT_EQ(backend.await("DELETE v2/student/fcm-token").json("token"), "device-1");
    app.waitUntil([this] { return !app.api().student(); });
    app.waitForAnswers();
    app.tap("Weiter").waitFor("Ticketcode");
}

} // namespace
} // namespace quarn
