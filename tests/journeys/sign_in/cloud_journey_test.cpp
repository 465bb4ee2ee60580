/*
 * Checks signing in with an account instead of a ticket, by mail and password or through the
 * browser. The tests follow the tokens: which requests fetch them, where they are stored and when
 * they are removed. The stored secrets are read directly, and a moved clock makes tokens run out.
 */
#include "app/network/http_transport.h"
#include "app/provider/api_provider.h"
#include "core/files.h"
#include "core/paths.h"
#include "tests/support/journey/journey.h"
#include "tests/support/profile.h"
#include "tests/support/waiting.h"

#include <QUrlQuery>

namespace quarn {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

constexpr char kDeprecated[] = "Mit Zugangsdaten anmelden (veraltet)";

class CloudJourney : public test::Journey {
protected:
    void signInAs(const QString& mail, const QString& password) {
        app.enter("E-Mail", mail).enter("Passwort", password).press(Qt::Key_Return);
    }
    void waitForLearner() {
        app.waitUntil([&] { return bool(app.api().student()); });
        app.waitForAnswers();
    }
    HttpResponse browse(const QUrl& url) { return test::await(browser.exchange(url, {})); }

    // Plays the learner's browser, apart from the app's own connections.
    HttpTransport browser{{}};
    std::map<QString, QString>& secrets = test::Profile::current().secrets;
};

TEST_F(CloudJourney, SignsInByMailAndMovesOnToASessionToken) {
    app.start().tap(kDeprecated);
    // One refusal each for an empty, a malformed and an unknown address and for a wrong password.
    // Escape closes the message before the next attempt.
    for (const auto& [mail, password, refusal] :
         {std::tuple{"", "x", "Keine E-Mail"}, std::tuple{"lena", "x", "Ungültige E-Mail"},
          std::tuple{"eva@example.org", "x", "Benutzer nicht gefunden"},
          std::tuple{"lena.moser@example.org", "x", "Falsches Passwort"}}) {
        signInAs(mail, password);
        app.waitFor(refusal).press(Qt::Key_Escape);
    }

    signInAs("lena.moser@example.org", "demo1234");
    waitForLearner();
    EXPECT_TRUE(backend.await("GET v2/student").header("Authorization").startsWith("Bearer "));
    app.waitUntil([&] { return secrets["auth_token"] == backend.token(); });
    // The refresh token belongs among the secrets and must not turn up in the plain preferences
    // file.
    EXPECT_THAT(readFile(applicationSupportPath("preferences.json"))->toStdString(),
                Not(HasSubstr("refresh")));

    app.api().signOut();
    app.waitFor("Willkommen!");
    EXPECT_FALSE(secrets.contains("cloud_refresh_token"));
}

TEST_F(CloudJourney, RenewsItsTokenAndSignsOutWhenThatIsRefused) {
    // Without a session token the app stays on the cloud's short-lived one, which is what makes it
    // renew at all.
    backend.fail("POST v2/auth/auth-token", 404);
    app.storeSecret("cloud_refresh_token", "refresh.learner-lena").start();
    waitForLearner();
    EXPECT_EQ(backend.received("POST cloud/token").size(), 1);

    // An hour later the token has run out, so the next request has to fetch a new one first.
    clock.setNow(clock.now() + 1h);
    test::await(app.api().getV2Student());
    EXPECT_EQ(backend.received("POST cloud/token").size(), 2);

    app.quit().storeSecret("cloud_refresh_token", "refresh.nobody").start().waitFor("Willkommen!");
    EXPECT_FALSE(secrets.contains("cloud_refresh_token"));
}

TEST_F(CloudJourney, AcceptsOnlyTheBrowsersAnswerThatCarriesItsState) {
    app.start().tap(kDeprecated).tap("Mit Google einloggen");
    // The sign-in page answers with a redirect. Its target is the address on which the app awaits
    // the browser.
    const QUrl back(QString(browse(QUrl(platform.opener.opened.value(0))).location));

    // The same address with a state the app never gave out: it is refused before any code is
    // exchanged, and the true answer must still be accepted afterwards.
    QUrl planted = back;
    planted.setQuery(QUrlQuery{{"code", "theirs"}, {"state", "guessed"}});
    EXPECT_EQ(browse(planted).status, 400);
    EXPECT_THAT(backend.received("POST cloud/*"), IsEmpty());

    EXPECT_EQ(browse(back).status, 200);
    waitForLearner();
}

TEST_F(CloudJourney, IsOfferedOnlyByTheProductsOwnEdition) {
    app.edition = Flavor::sulvik;
    EXPECT_FALSE(app.start().waitFor("Willkommen!").sees(kDeprecated));
}

} // namespace
} // namespace quarn
