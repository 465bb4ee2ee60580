/*
 * Drives the settings pages as a learner would and checks both sides of each change: what the
 * screen shows and which requests reach the backend. Tests prepare the backend first, by setting
 * values in its answers, by failing a request or by holding its answer back, then tap through the
 * pages and look at the requests received or applied. Several restart the app to prove that a
 * choice was stored and isn't just held in memory. Since openSettings signs in, answers that
 * matter at sign-in have to be prepared before it is called.
 */
#include "app/models/records/profile.h"
#include "app/navigator/app_navigator.h"
#include "app/platform/opener.h"
#include "app/platform/position_source.h"
#include "app/provider/api_provider.h"
#include "app/provider/theme.h"
#include "tests/support/journey/journey.h"
#include "ui/theme/theme.h"

#include <QUrlQuery>

namespace quarn {
namespace {

using namespace testing;

class SettingsJourney : public test::Journey {
protected:
    test::Driver& openSettings() { return app.signIn().tap("Einstellungen"); }
    const Theme& theme() { return AppNavigator::context().theme(); }

    // Stops at the question that asks for the word, with nothing typed yet, so that each test can
    // decide how far the deletion goes.
    test::Driver& askForDeletion() {
        return openSettings().tap("Lena Moser").tap("Account löschen");
    }
};

TEST_F(SettingsJourney, TheKeyboardBringsTheVersionIntoViewInALowWindow) {
    app.signIn().resize(400, 350).tap("Einstellungen");
    // Tabs on until the sign-out entry has the focus, at most 40 times. The assertion after the
    // loop tells arrival from running out of steps.
    for (int tabs = 0; tabs < 40 && app.focusedName() != "Abmelden"; ++tabs)
        app.press(Qt::Key_Tab);
    ASSERT_EQ(app.focusedName(), "Abmelden");
    // The focus is on the sign-out entry, yet the version must be wholly visible too: its visible
    // part equals its full rectangle.
    EXPECT_EQ(app.find("Version").visibleRectInWindow(), app.rectOf("Version"));
}

TEST_F(SettingsJourney, KeepsTheLookOverARestart) {
    // Gives the school a colour of its own before sign-in. Without one, choosing the app's
    // original design might change nothing, and the comparison below would prove nothing.
    backend.set("GET v2/student", "driving_school/white_label/light_color_scheme/primary",
                "#1565C0");
    openSettings().tap("Design");
    const QColor schoolColor = theme().colors.primary;
    app.tap("Originales Design der App");
    EXPECT_NE(theme().colors.primary, schoolColor);
    app.tap(localized(AppThemeMode::dark)).tap("Für Leseschwäche");
    // Read only after the dark mode was chosen, because this is the colour that has to come back
    // after the restart.
    const QColor chosenColor = theme().colors.primary;

    app.restart().waitFor("Einstellungen");
    EXPECT_TRUE(theme().isDark());
    EXPECT_EQ(theme().colors.primary, chosenColor);
    EXPECT_EQ(app.stores().get<FontPreferenceNotifier>().value(), AppFont::dyslexic);
}

TEST_F(SettingsJourney, ChangesTheLanguageOfTextsAndQuestions) {
    openSettings().tap("Sprache");
    // Drops the requests made while signing in, so that only those caused by the tap are looked
    // at.
    backend.forgetRequests();
    app.tap("English").waitFor("Language");
    EXPECT_EQ(backend.await("PATCH v2/student/language").json("language_id"), "en");

    // The change has to be answered before the app is restarted. The English title afterwards
    // shows that the language was kept.
    app.waitForAnswers().restart().waitFor("Settings");
}

TEST_F(SettingsJourney, TheDesignPageSpeaksTheLanguageOfTheLearner) {
    backend.set("GET v2/student", "driving_school/white_label/light_color_scheme/primary",
                "#1565C0");
    openSettings().tap("Sprache").tap("English").waitFor("Language").tap("Back").tap("Design");
    for (const char* english : {"Read aloud", "Symbols for right/wrong", "Only in simulated exams",
                                "Never", "The app's original design"})
        EXPECT_TRUE(app.sees(english)) << english;
    // Seeing the English texts isn't enough: a page that mixes both languages would pass the first
    // loop, so the German ones must be gone as well.
    for (const char* german : {"Vorlesen", "Symbole für richtig/falsch", "Nie",
                               "Nur bei simulierten Prüfungen", "Originales Design der App"})
        EXPECT_FALSE(app.sees(german)) << german;
}

TEST_F(SettingsJourney, EveryTextOfTheLanguagePageFollowsTheLanguageAtOnce) {
    const QString change = "PATCH v2/student/language";
    // With the answer held back, the page stays in its loading state long enough to be read. It
    // must already speak the new language then, before the backend has agreed.
    backend.hold(change);
    openSettings().tap("Sprache").tap("English").waitFor("Loading content...");
    EXPECT_EQ(app.count("Inhalte werden geladen..."), 0);
    EXPECT_EQ(app.count("Keine Übersetzung anzeigen"), 0);
    app.waitFor("Show no translation");
    backend.heal();
    app.waitForAnswers();

    // The same way back, so that neither direction leaves a text of the former language behind.
    backend.hold(change);
    app.tap("Deutsch").waitFor("Inhalte werden geladen...");
    EXPECT_EQ(app.count("Loading content..."), 0);
    app.waitFor("Keine Übersetzung anzeigen");
    backend.heal();
}

TEST_F(SettingsJourney, SendsTheCurrentLanguageWithTheTranslationAndNullWithoutOne) {
    const QString change = "PATCH v2/student/language";
    backend.hold(change);
    // English is offered twice, as the language and as the translation. Index 1 picks the second,
    // as the request shows: the language stays "de" and only the secondary one becomes "en".
    openSettings().tap("Sprache").tap("English", 1).waitFor("Inhalte werden geladen...");
    EXPECT_EQ(backend.await(change).json(),
              QJsonValue(QJsonObject{{"language_id", "de"}, {"secondary_language_id", "en"}}));
    // The first change is still unanswered, so this tap must not send another.
    app.tap("Hrvatski").settle();
    EXPECT_THAT(backend.received(change), SizeIs(1)) << "one change at a time";
    backend.heal();
    app.waitForAnswers().tap("Keine Übersetzung anzeigen");
    // The empty braces make a JSON null. The key has to be sent with it, since leaving the key out
    // would be a different body.
    EXPECT_EQ(backend.await(change).json(),
              QJsonValue(QJsonObject{{"language_id", "de"}, {"secondary_language_id", {}}}));
    app.waitForAnswers().tap("Keine Übersetzung anzeigen").settle();
    EXPECT_THAT(backend.received(change), SizeIs(2)) << "the chosen tile sends nothing";
}

TEST_F(SettingsJourney, FollowsEachTopicsStoredFlagAndKeepsAFailedFlip) {
    // The method takes the place of %1. The part in braces matches whatever topic the app puts
    // there, and parameter reads it back.
    const QString subscription = "%1 v2/student/notification-topic/{topic}/subscription";
    openSettings().tap("Benachrichtigungen").tap("Lernerinnerungen");
    EXPECT_EQ(backend.await(subscription.arg("DELETE")).parameter("topic"), "learn_reminder");
    // Switching a topic on sends PUT, and only that fails. The switch still has to show the
    // learner's choice after the message is closed, and the refusal must not set off a second
    // attempt.
    backend.fail(subscription.arg("PUT"), 400);
    app.waitForAnswers().tap("Termine").waitFor("Ungültige Eingabe");
    EXPECT_THAT(backend.received(subscription.arg("PUT")), SizeIs(1));
    app.tap("Weiter");
    EXPECT_EQ(app.control("Termine").checked, true);
    EXPECT_EQ(app.control("Lernerinnerungen").checked, false);
}

TEST_F(SettingsJourney, LeavesTheCataloguePageOnlyOnceTheBackendAgrees) {
    const QString change = "PATCH v2/student/question/{id}/catalog";
    openSettings().tap("Prüfungsfragen");
    EXPECT_EQ(app.control("Aktuelle Prüfungsfragen").checked, true);
    // The sign-out entry belongs to the settings menu, so seeing it means that the catalogue page
    // has closed.
    app.tap("Frühere Prüfungsfragen").waitFor("Abmelden");
    app.restart().tap("Einstellungen");
    EXPECT_EQ(app.tap("Prüfungsfragen").control("Frühere Prüfungsfragen").checked, true);

    backend.fail(change, 400);
    app.tap("Aktuelle Prüfungsfragen").waitFor("Ungültige Eingabe").tap("Weiter");
    EXPECT_TRUE(app.sees("Frühere Prüfungsfragen"));
    // Two changes were sent, but the refused one doesn't count as applied, so the first choice is
    // what the backend still holds.
    EXPECT_THAT(backend.applied(change), SizeIs(1));
}

TEST_F(SettingsJourney, NamesEachCatalogueVersionByItsDay) {
    const QString catalogs = "GET v2/student/question/catalogs";
    // Adds a third version to the first catalogue. Noon in UTC falls on the same calendar day in
    // nearly every time zone, so the day shown hardly depends on the machine's.
    backend.set(
        catalogs, "0/versions/2",
        QJsonObject{{"id", 3}, {"designation", "Neu"}, {"valid_from", "2099-01-01T12:00:00Z"}});
    openSettings().tap("Prüfungsfragen").waitFor("Kommende Prüfungsfragen");
    EXPECT_TRUE(app.sees("Gültig ab 01.01.2099"));
    EXPECT_EQ(app.count("Gültig seit"), 2);
    EXPECT_LT(app.rectOf("Aktuelle Prüfungsfragen").top(), app.rectOf("Kommende").top());

    // Now the two older versions lie ahead as well, which leaves none current and three upcoming.
    // The restart makes the app fetch the list again.
    backend.set(catalogs, "0/versions/0/valid_from", "2098-01-01T12:00:00Z");
    backend.set(catalogs, "0/versions/1/valid_from", "2097-01-01T12:00:00Z");
    app.restart().tap("Einstellungen").tap("Prüfungsfragen").waitFor("Gültig ab 01.01.2097");
    EXPECT_EQ(app.count("Kommende Prüfungsfragen"), 3) << "nothing is current yet";
}

TEST_F(SettingsJourney, DeletesTheAccountOnlyAfterTheWordAndTheWarning) {
    // Half of the word leaves the button disabled. The rest is typed onto it below, and even then
    // confirming only brings up the warning, so no request may have gone out yet.
    askForDeletion().type("lösch");
    EXPECT_FALSE(app.control("Bestätigen").enabled);
    app.type("en").tap("Bestätigen").waitFor("Achtung Konto löschen!");
    EXPECT_THAT(backend.received("DELETE user"), IsEmpty());

    app.tap("Weiter").waitUntil([&] { return !app.api().student(); });
    EXPECT_THAT(backend.applied("DELETE user"), SizeIs(1));
}

TEST_F(SettingsJourney, TheDeletionsQuestionClosesWithTheProfileThatAnOpenedNotificationEnds) {
    askForDeletion().type("LÖSCHEN");
    // Opening this notification leads to the statistics and ends the profile page. The question
    // belongs to that page and must go with it, or it would be left standing over another one.
    platform.push.onMessage(PushMessaging::Arrival::opened, {{"type", "learn_reminder"}});
    app.waitUntilGone("Konto löschen").waitFor("Statistik");
    EXPECT_FALSE(app.sees("Bestätigen"));
    // Lets anything under way finish first, so that a late deletion would be noticed.
    app.waitForAnswers();
    EXPECT_THAT(backend.received("DELETE user"), IsEmpty());
}

TEST_F(SettingsJourney, TellsOfADeletionThatFailed) {
    backend.fail("DELETE user", 400);
    askForDeletion().type("löschen").tap("Bestätigen").tap("Weiter").waitFor("Ungültige Eingabe");
}

TEST_F(SettingsJourney, SignsOutForGoodThoughTheBackendHangs) {
    // Gives the app a device token before sign-in, so that signing out has something to withdraw.
    platform.push.deviceToken = "device";
    openSettings();
    // Held only once the settings are open, so that the request hangs during sign-out and not
    // during sign-in. Moving the time on by six seconds then has to be enough for the app to stop
    // waiting and sign out regardless.
    backend.hold("*fcm-token");
    app.tap("Abmelden").tap("Bestätigen").advance(6s).waitUntil([&] {
        return !app.api().student();
    });

    backend.heal();
    // The ticket page after a restart shows that the session is gone from storage too.
    app.restart().waitFor("Ticket");
    EXPECT_FALSE(app.api().student());
}

TEST_F(SettingsJourney, AStrayEnterSignsNobodyOut) {
    openSettings().tap("Abmelden").waitFor("Möchtest du dich wirklich abmelden?");
    // The focus starts on the button that cancels, so an Enter pressed by accident closes the
    // question without signing out.
    EXPECT_EQ(app.focusedName(), "Abbrechen");
    app.press(Qt::Key_Return).waitUntil([&] { return !app.sees("Bestätigen"); });
    EXPECT_TRUE(app.api().student());
    EXPECT_TRUE(backend.received("DELETE v2/student/fcm-token").isEmpty());
}

TEST_F(SettingsJourney, ShowsTheNextPersonNothingOfTheLast) {
    app.signIn().waitFor("51%").tap("Einstellungen").tap("Abmelden").tap("Bestätigen");
    app.waitFor("Willkommen!");
    // From here on every request must come from the next person. The loop below relies on the
    // first learner's requests being gone.
    backend.forgetRequests();

    // Whatever has not arrived for him yet must not be filled with hers.
    backend.hold("GET v2/student/education");
    app.signIn(stand_in::account::newcomer).waitFor("Nie beantwortet");
    EXPECT_FALSE(app.sees("51%"));
    EXPECT_FALSE(app.api().education());
    app.tap("Einstellungen").waitFor("Jonas Berger");
    EXPECT_FALSE(app.sees("Lena"));
    // A loop over no requests would pass as well, which is why the last line asks for at least
    // one.
    for (const stand_in::Request& request : backend.received())
        EXPECT_NE(request.account, stand_in::account::learner);
    EXPECT_THAT(backend.received("GET v2/student"), Not(IsEmpty()));
}

TEST_F(SettingsJourney, OffersStaffNothingOfALearner) {
    app.signInAsStaff().tap("Einstellungen").waitFor("Abmelden");
    EXPECT_TRUE(app.sees("Design"));
    for (const char* entry : {"Sprache", "Feedback", "Prüfungsfragen", "Kontakt zu Quarn"})
        EXPECT_FALSE(app.sees(entry)) << entry;
}

TEST_F(SettingsJourney, OffersFeedbackOnlyOnWhatTheSchoolAllowsAndTheLearnerHad) {
    // The school allows feedback on driving lessons only, so the other two school entries are
    // missing. The learner has had no such lesson, so that entry is shown but disabled.
    backend.set("GET v2/student", "driving_school/features",
                QJsonArray{"/feedback/driving_lesson"});
    backend.set("GET v2/student/education", "driving_lessons", QJsonArray{});
    openSettings().tap("Feedback").waitFor("Feedback geben");
    EXPECT_FALSE(app.sees("Zur Fahrschule allgemein"));
    EXPECT_FALSE(app.sees("Zur letzten Kursstunde"));
    EXPECT_FALSE(app.control("Zur letzten Fahrstunde").enabled);
    app.tap("Zu unserer App").waitFor("Wie gefällt dir die App?").tap("Abbrechen");

    // With no feature allowed only the app itself is left to rate, so the page for choosing a
    // subject is skipped and the dialog opens straight away.
    backend.set("GET v2/student", "driving_school/features", QJsonArray{});
    app.restart().tap("Einstellungen").tap("Feedback").waitFor("Wie gefällt dir die App?");
    EXPECT_FALSE(app.sees("Feedback geben"));
}

TEST_F(SettingsJourney, AsksForAReviewOnlyBeforeFullMarksWithoutAWord) {
    const QString post = "POST v2/student/feedback";
    openSettings().tap("Feedback").tap("Zu unserer App");
    // Two blanks count as no word and the rating is left as it was, so the request for a review
    // comes first. The feedback is posted only after a further 400 ms, with the blanks unchanged.
    app.enter("Was können wir verbessern?", "  ").tap("Absenden").waitUntilGone("Absenden");
    app.waitForAnswers();
    EXPECT_THAT(backend.received(post), IsEmpty()) << "the review comes first";
    app.advance(400ms);
    EXPECT_EQ(backend.await(post).json("user_note"), "  ");

    // A lower rating, or a real note as in the next round, posts without the clock being moved on.
    app.tap("Feedback").tap("Zu unserer App").tap("4/5").tap("Absenden");
    EXPECT_EQ(backend.await(post).json("rating"), 4);
    app.tap("Feedback").tap("Zu unserer App").enter("Was können wir verbessern?", "Top");
    app.tap("Absenden");
    EXPECT_EQ(backend.await(post).json("user_note"), "Top");
}

TEST_F(SettingsJourney, OffersTheDeveloperPageWhenTheSettingsNameALicence) {
    openSettings().waitFor("Abmelden");
    EXPECT_FALSE(app.sees("Debug"));
    // Set between two starts: the first run must show no such entry, the second one must.
    app.settings["DEBUG_LICENSE"] = "";
    app.restart().tap("Einstellungen").waitFor("Debug");
}

TEST_F(SettingsJourney, PreparesAMailToTheMakers) {
    openSettings().tap("Kontakt zu Quarn");
    ASSERT_THAT(platform.opener.opened, SizeIs(1));
    // The text of the mail is percent-encoded inside the address, so it is fully decoded before
    // names and blanks are compared.
    const QUrlQuery mail{QUrl(platform.opener.opened[0])};
    EXPECT_THAT(mail.queryItemValue("body", QUrl::FullyDecoded).toStdString(),
                AllOf(HasSubstr("Lena Moser"), HasSubstr("Lernmodule B, GW")));

    // When no mail program can be opened, the mail is copied instead and the learner is told so.
    platform.opener.succeeds = false;
    app.tap("Kontakt zu Quarn").waitFor("Mail kopiert");
}

} // namespace
} // namespace quarn
