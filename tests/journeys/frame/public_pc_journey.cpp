#include "app/provider/api_provider.h"
#include "app/provider/theme.h"
#include "tests/support/journey/journey.h"
#include "tests/support/journey/traces.h"
#include "tests/support/profile.h"

namespace quarn {
namespace {

using PublicPcJourney = test::Journey;
using testing::ElementsAre;
using testing::IsEmpty;

TEST_F(PublicPcJourney, NothingOfAVisitorReachesTheDisk) {
    app.placeMarker("public").signIn();
    app.stores().get<ThemePreferenceNotifier>().setThemePreference(AppThemeMode::dark);
    shot("shell");
    app.quit();

    QStringList files = test::storedFiles();
    // It holds the number of the last migration, and was written before anybody signed in.
    files.removeOne("preferences.json");
    EXPECT_THAT(files, ElementsAre("public"));
    EXPECT_THAT(test::Profile::current().secrets, IsEmpty());
    EXPECT_TRUE(app.start().waitFor("Ticketcode").root().theme().isLight());
}

TEST_F(PublicPcJourney, ATokenFromBeforeTheMarkerSignsNobodyIn) {
    app.signIn().quit().placeMarker("public").start().waitFor("Ticketcode");
}

TEST_F(PublicPcJourney, SignsOutAfterFifteenMinutesWithoutInput) {
    backend.set("GET v2/student", "language_id", "en");
    app.placeMarker("public").signIn();
    app.stores().get<ThemePreferenceNotifier>().setThemePreference(AppThemeMode::dark);
    app.advance(14min).pointerMove({600, 400}).advance(14min + 58s);
    ASSERT_TRUE(app.api().student());

    app.advance(3s);
    EXPECT_FALSE(app.api().student());
    EXPECT_TRUE(app.root().theme().isLight());
    EXPECT_EQ(QLocale().language(), QLocale::German);
    app.waitFor("Ticketcode");
}

TEST_F(PublicPcJourney, WakingThePcDoesNotRenewTheSession) {
    app.placeMarker("public").signIn();
    clock.setNow(clock.now() + 8h);
    app.pointerMove({600, 400}).waitFor("Ticketcode");
}

TEST_F(PublicPcJourney, APrivatePcStaysSignedIn) {
    app.signIn().advance(1h);
    EXPECT_TRUE(app.api().student());
}

} // namespace
} // namespace quarn
