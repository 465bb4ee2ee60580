/*
 * Checks how a session begins, whose it is and what is left when it ends. A token starts it, and
 * the answers that follow fill the provider's state. A refusal of that token for the student's own
 * profile clears the state and signals signedOut(), which the fixture counts. Tests call restart()
 * or look into the profile's secrets to see what was stored and not merely held in memory.
 */
#include "app/learning/question_calculator.h"
#include "app/models/records/transfer.h"
#include "core/failure.h"
#include "intl_extractor/intl_localizations.h"
#include "tests/support/backend/backend_test.h"
#include "tests/support/profile.h"

namespace quarn::test {
namespace {

using namespace testing;
using stand_in::Access;
using stand_in::Response;

constexpr char kTicket[] = "DEMO-DEMO-DEMO-DEMO";

class SessionTest : public BackendTest {
protected:
    SessionTest() {
        api->signedOut().listen(api.get(), [this] { ++signOuts; });
    }

    int signOuts = 0;
};

TEST_F(SessionTest, RefusesAnEmptyTokenAndStoresNothing) {
    server.reply("POST v2/auth/auth-token", QJsonObject{{"current", true}});

    // The reply carries no token, which must fail just as the empty one given to signIn() does,
    // before anything reaches the secrets.
    EXPECT_THROW(await(api->postV2AuthAuthToken({.ticket = kTicket})), Failure);
    EXPECT_THROW(api->signIn(""), Failure);
    EXPECT_THAT(Profile::current().secrets, IsEmpty());
}

TEST_F(SessionTest, ForgetsThePersonWhenTheirTokenIsRefused) {
    signIn();
    // All of this is loaded before the token is revoked, so that the checks below have something
    // to find cleared.
    await(whenAll(api->getV2StudentQuestionCatalogs(), api->getV2StudentQuestionProgress(),
                  api->getV2StudentLogbook(), api->getV2StudentNotifications(),
                  api->getV2Languages()));
    server.server().accounts().revokeTokens(stand_in::account::learner);

    // A 401 for the logbook leaves the session as it is, while one for the student's own profile
    // ends it.
    EXPECT_EQ(failureOf(api->getV2StudentLogbook()).status(), 401);
    EXPECT_EQ(signOuts, 0);
    EXPECT_EQ(failureOf(api->getV2Student()).status(), 401);

    EXPECT_EQ(signOuts, 1);
    EXPECT_FALSE(api->student());
    EXPECT_FALSE(api->logbook());
    EXPECT_THAT(api->notifications(), IsEmpty());
    EXPECT_THAT(api->questionCalculator().allQuestions(), IsEmpty());
    EXPECT_EQ(api->questionCalculator().questionAnswersAmount(), 0);
    // The languages belong to no person, so they outlast the session.
    EXPECT_THAT(api->languages(), Not(IsEmpty()));
    EXPECT_THAT(Profile::current().secrets, IsEmpty());
    restart();
    // The key comes from the student's profile, so its absence shows that no stored copy of that
    // answer is left.
    EXPECT_FALSE(storedBytes().contains("driving_school"));
}

TEST_F(SessionTest, SignsNobodyOutForAFailureOfTheNetwork) {
    api->signIn(server.token(stand_in::account::learner));
    server.goOffline();
    failureOf(api->getV2Student());

    EXPECT_EQ(signOuts, 0);
    // A failure without an answer says nothing about the token, so it is kept.
    EXPECT_NE(backend->session().token(), "");
}

TEST_F(SessionTest, IgnoresAnswersThatOutliveTheirSession) {
    signIn();
    server.inject("GET v2/student/logbook", {.hold = true});
    // Only one request gets the held 401, which leaves the newcomer's own profile request below to
    // be answered normally.
    server.inject("GET v2/student",
                  {.response = Response::error(401, "no"), .hold = true, .times = 1});
    const auto logbook = api->getV2StudentLogbook();
    const auto profile = api->getV2Student();
    ASSERT_TRUE(waitUntil([&] {
        // The first of the two profile requests belongs to signIn(), and the second is the one
        // being held. Both held requests must have reached the server before the person changes,
        // or they would not belong to the old session.
        return server.received("GET v2/student").size() == 2 &&
               !server.received("GET v2/student/logbook").isEmpty();
    }));

    signIn(stand_in::account::newcomer);
    server.heal();
    // The late logbook must not appear in the newcomer's session, and the late 401 must not sign
    // the newcomer out.
    await(logbook);
    failureOf(profile);

    EXPECT_EQ(signOuts, 0);
    EXPECT_FALSE(api->logbook());
    server.goOffline();
    // With the server offline a stored logbook could stand in for the answer. The failure shows
    // that the late one was not stored for the newcomer either.
    EXPECT_THROW(await(api->getV2StudentLogbook()), HttpFailure);
}

TEST_F(SessionTest, KeepsACloudLearnerWhoTradesTheirTicketForAToken) {
    backend->session().setBearerToken([this] {
        return readyTask(server.server().accounts().cloudToken(stand_in::account::learner));
    });
    await(api->getUser());
    await(api->getV2Student());
    // The ticket is the signed-in learner's own, so the trade changes the token but not the
    // person, and the state loaded so far stays.
    await(api->postV2AuthAuthToken({.ticket = api->student()->ticket->code}));

    EXPECT_TRUE(api->student());
    EXPECT_FALSE(api->isEmployee());
    EXPECT_EQ(backend->session().account(), api->student()->id);
    EXPECT_NE(backend->session().token(), "");
}

TEST_F(SessionTest, TakesAStaffUserForTheAccount) {
    api->signIn(server.token(stand_in::account::staff));
    await(api->getUser());

    EXPECT_TRUE(api->isEmployee());
    EXPECT_EQ(backend->session().account(), stand_in::account::staff);
}

TEST_F(SessionTest, TakesOverTheLearnersLanguageAndRemembersTheSchoolsColours) {
    QJsonValue whiteLabel = QJsonObject{{"light_color_scheme", QJsonObject{{"primary", "#123456"}}},
                                        {"appointments_color_scheme", QJsonObject()}};
    // The route captures whiteLabel by reference, so the assignment further down changes what
    // later requests are answered.
    server.server().route("GET v2/student", Access::learner, [&](auto&&...) -> Response {
        const QJsonObject school{{"learning_algorithm", QJsonObject()},
                                 {"white_label", whiteLabel}};
        return QJsonObject{{"id", "1"},
                           {"language_id", "hr"},
                           {"driving_school", school},
                           {"goal", QJsonObject()},
                           {"theme", QJsonObject()}};
    });
    signIn();
    EXPECT_EQ(IntlLocalizations::locale().languageCode, "hr");

    restart();
    // The colours are read right after the restart, before the test requests the profile again, so
    // they come from what was stored.
    ASSERT_TRUE(api->lightColorScheme());
    EXPECT_EQ(api->lightColorScheme()->primary, "#123456");
    EXPECT_FALSE(api->darkColorScheme());

    // A null must clear the remembered colours too, or the old ones would return with the next
    // start.
    whiteLabel = QJsonValue::Null;
    await(api->getV2Student());
    restart();
    EXPECT_FALSE(api->lightColorScheme());
}

} // namespace
} // namespace quarn::test
