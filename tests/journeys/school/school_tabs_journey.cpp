/*
 * Walks through the school's tabs as a learner does and checks texts, positions, requests and what
 * reaches the opener or the clipboard. Most tests first shape the backend's data, then call
 * openSchool(), which signs in and taps the tab; data set later shows only after a reload, for
 * which they press F5. The request patterns below serve both to change answers and to count what
 * was asked for, so both must use the same text.
 */
#include "app/models/records/education.h"
#include "app/provider/api_provider.h"
#include "app/provider/homepage_screen.h"
#include "app/provider/stores.h"
#include "tests/support/journey/journey.h"
#include "tests/support/profile.h"
#include "ui/controls/snack_bar.h"
#include "ui/tree/root_widget.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QJsonArray>
#include <QUrlQuery>

namespace quarn {
namespace {

using testing::IsEmpty;
using testing::SizeIs;

constexpr char kEducation[] = "GET v2/student/education";
// Stands for the track of any lesson; a request that it matches has the lesson's id in its path,
// as in "track/2".
constexpr char kTrack[] = "GET v2/student/education/track/{id}";
constexpr char kHistory[] = "GET v2/chat/history/sender-office";

class SchoolJourney : public test::Journey {
protected:
    test::Driver& openSchool() { return app.signIn().tap("Ausbildung"); }
    // Replaces the whole list, so features that are not named here are switched off.
    void keepFeatures(const QJsonArray& paths) {
        backend.set("GET v2/student", "driving_school/features", paths);
    }
    void expectTexts(std::initializer_list<const char*> texts, bool shown = true) {
        for (const char* text : texts)
            EXPECT_EQ(app.sees(text), shown) << text;
    }
};

TEST_F(SchoolJourney, OpensAtTodayAndShowsViennaTimesInAnyTimeZone) {
    // Has to happen before the sign-in. Vienna is many hours away from this zone, so a time
    // converted to the local one could not read 14:30.
    test::setTimeZone("America/Los_Angeles");
    openSchool();
    // The line for today has to follow the month's heading closely: below it, but by less than 70.
    const double below = app.rectOf("Keine Termine").top() - app.rectOf("März 2025").bottom();
    EXPECT_TRUE(below > 0 && below < 70) << below;
    expectTexts({"14:30–16:10 Uhr", "Vorschlag"});

    app.tap("Überlandfahrt");
    expectTexts({"Fr. 14.03.2025", "14:30 - 16:10", "Markus Huber (Voraussichtlich)",
                 "Schulwagen 2 (G-FS 202)", "bis 24 Stunden vorher"});
    // Opening this appointment must not ask for a track, unlike "Einparken" in
    // AFailedTrackEndsItsSpinner.
    EXPECT_THAT(backend.received(kTrack), IsEmpty());
    app.tap("Zurück").scrollTo("Verpasst").tap("Verpasst");
    expectTexts(
        {"So. 09.03.2025", "Verpasst", "Lehrsaal 1", "Sabine Wagner", "Mein Fahrschulausweis"});
    app.tap("Zurück").scrollTo("Prüfung Theorie (B)").tap("Prüfung Theorie (B)");
    expectTexts({"Theoretische Prüfung", "09:00"});
    app.tap("Zurück").tap("Zum Ende").waitUntilGone("Zum Ende");
    expectTexts({"Offene Fahrlektionen", "1,5", "Perfektionsschulung"});
    app.tap("Frist Beginn").waitFor("Di. 08.07.2025");
    app.tap("Zurück").tap("Aufgaben").waitFor("Gültig bis 02.04.2025");
}

TEST_F(SchoolJourney, TheCalendarKeepsRoomForAnAppointmentBesideABarInASmallWindow) {
    // The tallest bar there is leaves the list 88 in a window 400 × 350, below the school's
    // bar and tabs: less than twice its month.
    app.resize(400, 350);
    openSchool().waitFor("Keine Termine");
    QObject owner;
    showSnackBar(*app.root().topNode().firstChild(),
                 {.kind = MessageKind::notice,
                  .content = "Der Speicher für noch nicht gesendete Änderungen ist voll. Was du "
                             "ohne Verbindung änderst, geht verloren, bis wieder gesendet werden "
                             "konnte.",
                  .actionLabel = "Verstanden",
                  .duration = SnackBar::untilClosed,
                  .owner = &owner});
    app.settle();
    // The limit of 40 turns an appointment that never gets the focus into a failed assertion below
    // instead of an endless loop.
    for (int step = 0; step < 40 && !app.focusedName().startsWith("Überlandfahrt"); ++step)
        app.press(Qt::Key_Tab);
    const Node* focused = app.root().focus().focused();
    // Asserted, because the pointer is used below.
    ASSERT_TRUE(focused && app.focusedName().startsWith("Überlandfahrt"));
    shot("school_appointment_beside_a_bar");
    // Whole: neither the month nor the bar cuts it off.
    EXPECT_EQ(focused->visibleRectInWindow().height(), focused->rectInWindow().height());
}

TEST_F(SchoolJourney, DetailsThatTheSchoolHasNotSwitchedOnStayHidden) {
    keepFeatures({"/driving_school_tab/students"});
    // Gives the lesson a place to start from. Otherwise the missing "Bahnhof" below would only
    // show that there was none, not that it is hidden.
    backend.set(kEducation, "driving_lessons/2/start_location/name", "Bahnhof");
    openSchool().scrollTo("Einparken").tap("Einparken").waitFor("08:00 - 09:40");
    expectTexts({"Markus Huber", "Schulwagen", "Bahnhof"}, false);
    // Hiding the track is not enough: without the feature it must not even be requested.
    EXPECT_THAT(backend.received(kTrack), IsEmpty());
    app.tap("Zurück").tap("Verpasst").waitFor("G4 Partner im Verkehr");
    expectTexts({"Sabine Wagner", "Lehrsaal 1"}, false);
    app.tap("Zurück").tap("Theorie").tap("G4 Partner im Verkehr");
    app.waitFor("Dies kann nur deine Fahrschule abhaken");
}

TEST_F(SchoolJourney, AFailedTrackEndsItsSpinner) {
    backend.fail(kTrack, 404);
    openSchool().scrollTo("Einparken").tap("Einparken");
    EXPECT_EQ(backend.await(kTrack).path, "v2/student/education/track/2");
    app.tap("Weiter").waitFor("Keine Aufzeichnung");
}

TEST_F(SchoolJourney, OffersOnlyTabsWithSomethingToShow) {
    keepFeatures({"/driving_school_tab/students"});
    // Without chats, and with an education that holds nothing but an empty list of lessons, no
    // second tab has anything to show.
    backend.reply("GET v2/chats", QJsonArray());
    backend.reply(kEducation, QJsonObject{{"driving_lessons", QJsonArray()}});
    openSchool().waitFor("Keine Termine");
    EXPECT_EQ(app.count("Termine"), 1) << "a single tab needs no bar";

    // A balance of 0 differs from a missing one: it brings the tab back and reads "0,00 €",
    // without a minus.
    backend.reply(kEducation, QJsonObject{{"open_balance", 0}});
    // Waits for the value itself, since the reload runs on after the key press.
    app.press(Qt::Key_F5).waitUntil([&] { return app.api().education()->openBalance.has_value(); });
    expectTexts({"Aufgaben"}, false);
    app.tap("Ausbildung").tap("Aufgaben").waitFor("0,00 €");
    expectTexts(
        {"Nachrichten", "Praxis", "Theorie", "-0,00", "Dokument an", "Kalender exportieren"},
        false);
}

TEST_F(SchoolJourney, OffersToTryAgainWhileTheEducationIsMissing) {
    backend.fail(kEducation, 404);
    openSchool().waitFor("Daten konnten nicht geladen werden");
    app.waitForAnswers();
    // Fixes the number of requests, so that a failing education is not asked for over and over.
    EXPECT_THAT(backend.received(kEducation), SizeIs(2));
    // Must come before the tap, which sends the request again.
    backend.heal();
    app.tap("Erneut versuchen").waitFor("Keine Termine");
}

TEST_F(SchoolJourney, CopiesTheCalendarsAddress) {
    openSchool().tap("Kalender exportieren").tap("Kopieren").tap("Anleitung für Outlook");
    EXPECT_EQ(QGuiApplication::clipboard()->text(),
              QString(backend.url() + "calendar/DEMO-DEMO-DEMO-DEMO"));
    // Only the instructions open a link; exporting and copying must not add another.
    EXPECT_THAT(platform.opener.opened, SizeIs(1));
}

TEST_F(SchoolJourney, AnOpenToDoPreparesAMailWhoseFieldsCannotBeForged) {
    // Put into the link as it is, this text would end the subject at "Foto" and add a bcc
    // parameter of its own.
    backend.set(kEducation, "todos/2/text", "Foto&bcc=x@example.org");
    openSchool().tap("Aufgaben").waitFor("-384,50 €").tap("Foto&bcc");
    // value(0) yields an empty string if nothing was opened, so the checks fail instead of reading
    // past the end.
    const QUrlQuery mail{QUrl(platform.opener.opened.value(0))};
    EXPECT_EQ(mail.queryItemValue("subject", QUrl::FullyDecoded),
              "Foto&bcc=x@example.org von Lena Moser");
    EXPECT_TRUE(mail.queryItemValue("body", QUrl::FullyDecoded).contains("Anbei übermittle ich"));
    EXPECT_FALSE(mail.hasQueryItem("bcc"));
    EXPECT_LT(app.rectOf("Foto&bcc").top(), app.rectOf("Ärztliches Gutachten").top());

    // If no mail program opens, the office's address must be on the clipboard, so that the learner
    // can still write.
    platform.opener.succeeds = false;
    app.tap("Dokument an Fahrschule senden").waitFor("Konnte Mail Client nicht öffnen");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "office@sonnberg.example.org");
}

TEST_F(SchoolJourney, ShowsTheAverageRatingAndAUnitsLessons) {
    backend.set(kEducation, "education_card_entries/7/rating", 3);
    openSchool().tap("Praxis").waitFor("3,5").tap("Theorie").waitFor(
        "Reserviert am Fr. 14.03.2025 ab 18:00");
    // The reserved unit comes before one with a lower number, so the list is not simply sorted by
    // number.
    EXPECT_LT(app.rectOf("G5 Fahr").top(), app.rectOf("G1 Verkehrszeichen").top());
    app.tap("G5 Fahr");
    expectTexts({"Themen", "Reserviert", "April 2025"});
    expectTexts({"Vorschlag"}, false);
}

TEST_F(SchoolJourney, AnOpenedPushLeadsToTheUnreadMessagesAndClearsTheBadge) {
    backend.set("GET v2/student/notifications", "0/notification_topic", "chat");
    app.signIn();
    platform.push.onMessage(PushMessaging::Arrival::opened, {{"type", "chat"}});
    app.waitFor("Neue Nachrichten");
    // Showing the messages must also tell the backend that they are read, or the badge would
    // return with the next load.
    backend.await("PATCH v2/student/notifications/chat/read");
    expectTexts({"Gestern", "Büro Sonnberg", "Du hast den Kurs Partner im Verkehr verpasst",
                 "• ein Passfoto"});
    EXPECT_EQ(app.stores().get<DrivingSchoolTargetTabProvider>().value(), "");

    // Only the second message belongs to the open chat. One load when it opened and one for this
    // message make the two expected below; a third would mean that a stranger's message reloads it
    // too.
    for (const char* sender : {"somebody", "sender-office"}) {
        platform.push.onMessage(
            PushMessaging::Arrival::foreground,
            {{"type", "chat"}, {"sender", sender}, {"receiver", "sender-learner-lena"}});
    }
    app.waitForAnswers();
    EXPECT_THAT(backend.received(kHistory), SizeIs(2));
}

TEST_F(SchoolJourney, ALongChatOpensAtItsOldestUnreadMessageAndBuildsLittleElse) {
    QJsonArray history;
    // Newest first, a minute apart. Ages 0 to 40 are unread, which makes 41 messages with "Nr.
    // 40." as the oldest of them, and 1959 read ones behind it.
    for (int age = 0; age < 2000; ++age) {
        history.append(
            QJsonObject{{"id", QString::number(age)},
                        {"type", "message"},
                        {"sender_id", "sender-office"},
                        {"status", age <= 40 ? "sent" : "read"},
                        {"message", QString("Nr. %1.").arg(age)},
                        {"created_at", (clock.now() - std::chrono::minutes(age)).toIso8601()}});
    }
    backend.reply(kHistory, history);
    // The list of chats carries its own latest messages, which have to agree with the history.
    backend.set("GET v2/chats", "0/latest_messages", QJsonArray{history[0], history[1]});
    openSchool().tap("Nachrichten");
    app.waitForAnswers().settle();
    // The oldest unread message must be near the top, with the heading above it still in view, not
    // scrolled out.
    EXPECT_LT(app.rectOf("Nr. 40.").top(), 300);
    EXPECT_GT(app.rectOf("Neue Nachrichten").top(), 100);
    // Of 2000 messages, fewer than 60 may exist as controls; building all would make a long chat
    // slow to open.
    EXPECT_LT(app.count("Nr."), 60);
}

TEST_F(SchoolJourney, AChatThatComesToTheFrontLoadsItsHistory) {
    openSchool().tap("Nachrichten");
    app.waitForAnswers();
    // Puts another person's chat first. Its history has not been loaded yet, so the reload has to
    // fetch it as well.
    backend.set("GET v2/chats", "0/receiver/id", "sender-huber");
    backend.reply(
        "GET v2/chat/history/sender-huber",
        QJsonArray{
            QJsonObject{{"id", "2"}, {"type", "message"}, {"message", "Servus"}},
            QJsonObject{{"id", "1"}, {"type", "image"}, {"image", QJsonObject{{"url", ""}}}}});
    app.press(Qt::Key_F5).waitFor("Servus");
    EXPECT_FALSE(app.sees("Vergrößern")) << "a picture without an address has nothing to open";
}

TEST_F(SchoolJourney, TheChatOpensPicturesAndOnlyFilesFromTheWeb) {
    // A file link and markup in a message come from outside. Neither may make the application open
    // something on the computer.
    backend.set(kHistory, "0/file",
                QJsonObject{{"name", "falle.exe"}, {"url", "file:///etc/passwd"}});
    backend.set(kHistory, "1/message", "Bild<img src='/etc/passwd'><a href='file:///etc'>Link</a>");
    // "BildLink" is what remains of the message once its tags are gone: "Bild" from before the
    // picture and "Link" from within the anchor.
    openSchool().tap("Nachrichten").tap("falle.exe").tap("BildLink");
    EXPECT_THAT(platform.opener.opened, IsEmpty());
    // The picture covers the tabs, so "Termine" disappears while it is open. Escape has to close
    // it before the file can be tapped.
    app.scrollTo("Vergrößern").tap("Vergrößern").waitUntilGone("Termine").press(Qt::Key_Escape);
    app.scrollTo("Kursplan.txt").tap("Kursplan.txt");
    // Compares the whole list, so a picture or one of the earlier taps that opened anything would
    // show here.
    EXPECT_EQ(platform.opener.opened, QStringList{backend.url() + "files/kursplan.txt"});
}

} // namespace
} // namespace quarn
