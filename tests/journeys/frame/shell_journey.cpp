/*
 * Covers the frame around the pages: the destinations and their drawer, the language, the theme,
 * the window's edges, the question for the catalogue and the developer screen. The tests steer the
 * app through the backend's answers, the platform and the window size, and read the result from
 * the screen or the stores. Two navigators are involved: the nested one holds a destination's
 * pages beside the drawer, while the one of AppNavigator takes the catalogue's question and the
 * generated routes.
 */
#include "app/models/records/profile.h"
#include "app/navigator/app_navigator.h"
#include "app/navigator/desktop_navigator.h"
#include "app/navigator/destination.h"
#include "app/provider/api_provider.h"
#include "app/provider/theme.h"
#include "app/route_generator.h"
#include "app/screens/developer/debug_screen.h"
#include "app/screens/homepage/destinations.h"
#include "intl_extractor/intl_localizations.h"
#include "tests/support/journey/journey.h"
#include "tests/support/profile.h"
#include "ui/basic/text.h"
#include "ui/navigation/navigator.h"

namespace quarn {
namespace {

using testing::ElementsAre;
using testing::StartsWith;

class ShellJourney : public test::Journey {
protected:
    std::vector<std::string> destinationIds() {
        std::vector<std::string> ids;
        for (const Destination& destination : destinationsFor(app.api()))
            ids.push_back(destination.id.toStdString());
        return ids;
    }

    Navigator& nestedNavigator() { return *app.stores().get<DesktopNavigatorProvider>().navigator; }

    const Theme& theme() { return app.settle().root().theme(); }
};

TEST_F(ShellJourney, OffersEachDestinationUnderItsCondition) {
    backend.set("GET v2/student", "ovos_id", 7);
    app.signIn();
    EXPECT_THAT(destinationIds(), ElementsAre(StartsWith("examModel_"), StartsWith("examModel_"),
                                              "exam", "search_questions", "marked_questions",
                                              "goal", "education", "logbook", "settings"));

    backend.set("GET v2/student", "driving_school/features", QJsonArray{"/logbook"});
    // The edition changes while the app is shut, so that the next sign-in builds the list for it.
    // Three destinations are left where the first list had nine.
    app.quit().edition = Flavor::orrish;
    app.signIn();
    EXPECT_THAT(destinationIds(), ElementsAre("learning", "logbook", "settings"));
}

TEST_F(ShellJourney, LeavingADestinationEndsItsPages) {
    app.signIn().tap("Frage suchen");
    nestedNavigator().push(Text{"Unterseite"});
    app.waitFor("Unterseite").settle();
    EXPECT_EQ(app.control("Markierte Fragen").selected, false) << "the drawer stays beside it";

    app.tap("Markierte Fragen").tap("Frage suchen");
    EXPECT_FALSE(app.sees("Unterseite"));
    EXPECT_FALSE(nestedNavigator().canPop());
}

TEST_F(ShellJourney, TheDrawerBecomesARailAtAWidthOf1000) {
    app.signIn().resize(1001, 720);
    // 100 parts the two forms: the label's right edge lies beyond it in the drawer and short of it
    // in the rail. A width of 1001 still gives the drawer, 1000 already the rail.
    EXPECT_GT(app.rectOf("Fahrtenbuch").right(), 100);
    app.resize(1000, 720);
    EXPECT_LT(app.rectOf("Fahrtenbuch").right(), 100);
    app.resize(400, 350).tap("Fahrtenbuch");
    EXPECT_EQ(app.control("Fahrtenbuch").selected, true);
}

TEST_F(ShellJourney, NothingCutsOffAnEntryOfALowRailButTheWindowsEdge) {
    app.signIn().resize(400, 350);
    // An entry passes if its visible part ends where the entry itself ends, or at the window's
    // bottom. In a window 350 high, an entry from 300 to 360 may show 300 to 350; if it stopped at
    // 340 it would fail, because something inside the window had cut it.
    const auto expectEntriesWholeOrAtTheEdge = [this](const char* when) {
        const double bottom = app.root().height();
        for (const Destination& destination : destinationsFor(app.api())) {
            Node& entry = app.find(destination.label);
            const QRectF shown = entry.visibleRectInWindow();
            if (shown.isEmpty())
                continue;
            EXPECT_TRUE(shown.bottom() == entry.rectInWindow().bottom() || shown.bottom() == bottom)
                << qPrintable(destination.label) << " " << when << " shows " << shown.top()
                << " to " << shown.bottom() << " of " << entry.rectInWindow().bottom();
        }
    };
    expectEntriesWholeOrAtTheEdge("at first");
    app.wheel(app.rectOf("Prüfung").center(), 20);
    expectEntriesWholeOrAtTheEdge("scrolled to the end");
    EXPECT_EQ(app.find("Einstellungen").visibleRectInWindow(), app.rectOf("Einstellungen"));

    // Where all fits, the account stays at the foot.
    app.resize(1280, 720);
    EXPECT_GT(app.rectOf("Einstellungen").top(), 600);
}

TEST_F(ShellJourney, AChangeOfLanguageShowsAtOnce) {
    app.signIn().tap("Frage suchen");
    // With the request held, the new language must show without the backend's answer.
    backend.hold("PATCH v2/student/language");
    launch(app.api().patchV2StudentLanguage({.languageID = "en"}));
    app.waitFor("Settings");
    EXPECT_EQ(app.control(intl("Frage suchen")).selected, true);
}

TEST_F(ShellJourney, TheThemeFollowsTheSystemUntilTheUserChooses) {
    app.signIn();
    platform.darkMode.set(true);
    EXPECT_TRUE(theme().isDark());

    app.stores().get<ThemePreferenceNotifier>().setThemePreference(AppThemeMode::light);
    EXPECT_TRUE(theme().isLight());
    app.stores().get<ThemePreferenceNotifier>().setThemePreference(AppThemeMode::darkOled);
    app.stores().get<FontPreferenceNotifier>().setFontPreference(AppFont::serif);
    // The choices have to survive a restart, so they are read from the new run.
    app.restart();
    EXPECT_TRUE(theme().isOled());
    EXPECT_EQ(theme().font, FontChoice::serif);
}

TEST_F(ShellJourney, TheSchoolsColoursAreRememberedAndCanBeTurnedOff) {
    const QColor schoolColor("#123456");
    backend.set("GET v2/student", "driving_school/white_label/light_color_scheme",
                QJsonObject{{"primary", schoolColor.name()}});
    app.signIn();
    EXPECT_EQ(theme().colors.primary, schoolColor);

    // The colour is read while this request still has no answer, so the start must take it from
    // what the last run stored.
    backend.hold("GET app/settings");
    app.restart();
    EXPECT_EQ(theme().colors.primary, schoolColor);
    app.stores().get<ThemeUseWhitelabelPreferenceNotifier>().setThemePreference(false);
    EXPECT_EQ(theme().colors.primary.name(), ColorScheme::standard().primary.name());
}

TEST_F(ShellJourney, EveryEditionHasItsOwnTitleColoursAndLogo) {
    QSet<QString> titles, colors;
    // Relies on brakko being the last edition, as the loop walks the numbers from 0 to it. Two
    // editions with the same title or colour would leave a set with fewer entries than rounds.
    for (int index = 0; index <= int(Flavor::brakko); ++index) {
        app.quit().edition = Flavor(index);
        app.start();
        ASSERT_TRUE(F::drivingSchool()) << index;
        EXPECT_EQ(F::logoAsset().isEmpty(), app.edition == Flavor::quarn) << index;
        titles << app.root().windowTitle();
        colors << theme().colors.primary.name();
    }
    EXPECT_EQ(titles.size(), 9);
    EXPECT_EQ(colors.size(), 9);
}

TEST_F(ShellJourney, TheEdgesResizeTheWindowUnlessItIsMaximised) {
    // In a window of 1280 by 720 these points lie at the left edge, in the bottom right corner and
    // at the top edge. The fourth tap comes after maximising and must add no resize.
    app.signIn().tapAt({1, 300}).tapAt({1278, 718}).tapAt({600, 1});
    platform.windowFrame.maximize();
    app.settle().tapAt({1, 300});
    EXPECT_THAT(platform.windowFrame.resizes,
                ElementsAre(Qt::Edges(Qt::LeftEdge), Qt::RightEdge | Qt::BottomEdge,
                            Qt::Edges(Qt::TopEdge)));
}

TEST_F(ShellJourney, AsksForTheCatalogueOnceForEachSetOfVersions) {
    const auto setVersions = [this](const char* secondStart) {
        backend.set(
            "GET v2/student/question/catalogs", "0/versions",
            QJsonArray{QJsonObject{{"id", 1}, {"valid_from", "2024-01-01"}, {"selected", true}},
                       QJsonObject{{"id", 2}, {"valid_from", secondStart}}});
    };
    // Clearing the secrets makes each call a fresh sign-in, so a question that stays away does so
    // because of the versions already seen and not because of a kept session. A page that can be
    // popped means that the question is open.
    const auto isAskedAfterStart = [this] {
        app.quit();
        test::Profile::current().secrets.clear();
        app.signIn().advance(700ms).settle();
        return AppNavigator::navigator().canPop();
    };
    app.showsFirstRunHints = true;
    setVersions("2025-06-01");
    ASSERT_TRUE(isAskedAfterStart());
    // A tap at the side must not dismiss the question, so the test pops it itself.
    app.tapAt({20, 400});
    ASSERT_TRUE(AppNavigator::navigator().canPop());
    AppNavigator::navigator().pop();
    app.settle();
    EXPECT_FALSE(isAskedAfterStart());
    // The ids stay 1 and 2 and only the start of the second moves, which already counts as a new
    // set.
    setVersions("2025-07-01");
    EXPECT_TRUE(isAskedAfterStart());
}

TEST_F(ShellJourney, AnUnknownRouteSaysSo) {
    app.signIn();
    AppNavigator::navigator().push(RouteGenerator::generateRoute("NavigationRoute.gone", {}));
    app.waitFor("Unbekannte Seite").waitFor("NavigationRoute.gone");
}

TEST_F(ShellJourney, TheDeveloperScreenTriesAScannedGate) {
    app.signIn().open(DebugScreen{}).tap("Schranken QR Code öffnen");
    // The first code has no KeyCode part and is refused as invalid; the second is accepted as a
    // code and fails only at finding the device.
    showToCamera("Platz 2", "Ungültiger Code");
    app.tap("Weiter");
    showToCamera("Platz 2, KeyCode: a1_B-2", "Gerät nicht gefunden");
    app.tap("Weiter").tap("L17 Erledigt");
    EXPECT_EQ(platform.camera.runningFeeds, 0);
}

} // namespace
} // namespace quarn
