/*
 * Opens the school's secondary pages directly, without the way through the tabs, and checks what
 * leaves the application: links passed to the opener, requests to the backend, codes on the screen
 * and results of dialogs. The tests change the backend's data before the sign-in, so that the
 * first load already brings it, and switch the opener or a request to failure where the fallback
 * matters.
 */
#include "app/models/qr_code_codec.h"
#include "app/navigator/app_navigator.h"
#include "app/platform/qr_reader.h"
#include "app/provider/api_provider.h"
#include "app/screens/homepage/drivingschool_tab/contact/contact_buttons.h"
#include "app/screens/homepage/drivingschool_tab/contact/driving_school_info_screen.h"
#include "app/screens/homepage/drivingschool_tab/feedback/feedback_dialog.h"
#include "app/screens/homepage/drivingschool_tab/feedback/feedback_screen.h"
#include "app/screens/homepage/drivingschool_tab/practice_areas.h"
#include "app/screens/homepage/drivingschool_tab/ticket/identity_code.h"
#include "app/screens/homepage/drivingschool_tab/ticket/ticket_card.h"
#include "app/screens/homepage/drivingschool_tab/voting_screen.h"
#include "app/screens/shared/open_barrier.h"
#include "intl_extractor/intl.h"
#include "tests/support/journey/journey.h"
#include "tests/support/waiting.h"
#include "ui/kit.h"

#include <QJsonArray>

namespace quarn {
namespace {

using testing::ElementsAre;
using testing::SizeIs;
using SchoolPagesJourney = test::Journey;

TEST_F(SchoolPagesJourney, EveryLinkOfTheContactCardOpens) {
    // The slash would split the address's path if it went in as it is, so it has to arrive as %2F.
    backend.set("GET v2/student", "driving_school/social_snapchat", "sonn/berg");
    // An unescaped & would end the query of the map's link after "Ott" and begin another
    // parameter.
    backend.set("GET v2/student", "driving_school/name", "Ott & Sohn");
    app.signIn().open(DrivingSchoolInfoScreen{});
    for (const char* tile : {"Anrufen", "Anschreiben", "Website besuchen", "Facebook", "Instagram",
                             "YouTube", "Snapchat", "Karte"})
        app.tap(tile);
    QStringList opened;
    // A copy, because replace() changes the string. Only spaces and ß are turned back, to keep the
    // list below legible; %2F and %26 stay, since they are what the test is about.
    for (QString link : platform.opener.opened)
        opened.append(link.replace("%20", " ").replace("%C3%9F", "ß"));
    // The links must come in the order of the taps above.
    EXPECT_THAT(
        opened,
        ElementsAre(
            "tel:+43 316 000000", "https://chat.example.org/436600000000",
            "https://sonnberg.example.org", "https://facebook.example.org/fahrschule.sonnberg/",
            "https://instagram.example.org/fahrschule.sonnberg/",
            "https://youtube.example.org/@fahrschule.sonnberg",
            "https://snapchat.example.org/add/sonn%2Fberg",
            "https://maps.example.org/maps/search/?api=1&query=Fahrschule Ott %26 Sohn, Sonnbergstraße 12, Graz"));
    // From here on nothing opens, so the mail button has to copy the address and the website has
    // to name the link in its message.
    platform.opener.succeeds = false;
    app.tap("E-Mail senden").waitFor("E-Mail Adresse kopiert");
    app.tap("Website besuchen").waitFor("Konnte https://sonnberg.example.org nicht öffnen.");
}

TEST_F(SchoolPagesJourney, TheContactCardsBackArrowHasTheBrandsColor) {
    backend.set("GET v2/student", "driving_school/color", "#0000c0");
    app.signIn().open(DrivingSchoolInfoScreen{});
    const QPoint shaft = app.rectOf("Zurück").center().toPoint();
    // A strip 1 wide and 7 high, from 3 above the middle to 3 below it, still meets the thin shaft
    // if it is not drawn exactly at the centre.
    const QImage arrow = app.screenshot().copy(QRect(shaft - QPoint(0, 3), QSize(1, 7)));
    int blueness = 0;
    // Blue minus green is 0 for white, grey and black, and 192 for the full #0000c0. The strongest
    // pixel counts, and the limit of 150 leaves room for soft edges.
    for (int y = 0; y < arrow.height(); ++y)
        blueness = std::max(blueness, qBlue(arrow.pixel(0, y)) - qGreen(arrow.pixel(0, y)));
    EXPECT_GT(blueness, 150);
}

TEST_F(SchoolPagesJourney, TheContactButtonLeadsToTheMakersOpeningHours) {
    app.signIn().open(Scaffold{.floatingButton = ContactButton{}});
    app.tap("Kontakt").tap("Entwickler der App").waitFor("Öffnungszeiten - geöffnet");
    app.tap("Zurück").tap("Deine Fahrschule").waitFor("Folge uns");
}

TEST_F(SchoolPagesJourney, BothIdentityCodesScan) {
    app.signIn().open(MyQrCodeTab{});
    // Reads the code back from the picture of the window, so size, contrast and margin have to be
    // good enough for a reader too.
    EXPECT_EQ(test::await(readQrCode(app.screenshot())),
              QrCodeCodec::identity().encode("learner-lena"));
    app.open(Scaffold{.body = Column{TicketCard{app.api().student()}, QrCodeExpandableTile{}}});
    app.waitFor("GÜLTIG BIS").waitFor("GW, B").tap("Mein Fahrschulausweis");
    EXPECT_EQ(test::await(readQrCode(app.screenshot())), "SONNBERG/learner-lena");
}

TEST_F(SchoolPagesJourney, APracticeAreaOpensAsPointAddressOrLink) {
    app.signIn().open(PracticeAreas{});
    // Escape closes what the area opened, so that the next one in the list can be tapped.
    app.tap("Übungsplatz Sonnberg").tap("Karte").press(Qt::Key_Escape);
    app.tap("Parkplatz am Stadion").tap("Stadionplatz 1").press(Qt::Key_Escape);
    app.tap("Fahrtechnikzentrum").tap("https://fahrtechnik");
    // Asserted, because the lines below index the list and would reach past its end.
    ASSERT_THAT(platform.opener.opened, SizeIs(3));
    EXPECT_TRUE(platform.opener.opened[0].endsWith("query=47.0621,15.4512"));
    EXPECT_TRUE(platform.opener.opened[1].contains("maps/search/?api=1&query=Stadionplatz"));
    EXPECT_EQ(platform.opener.opened[2], "https://fahrtechnik.example.org");
}

TEST_F(SchoolPagesJourney, FeedbackIsSentAfterThePageHasClosed) {
    app.signIn().open(FeedbackScreen{});
    EXPECT_EQ(backend.await("POST v2/student/event-log-entry").json("type"),
              "feedback_dialog_appeared");
    // Each tap switches an option on or off. Speed goes on, design goes on, speed goes off and on
    // again, which leaves design before speed in the request below.
    app.tap("Geschwindigkeit").tap("Design").tap("Geschwindigkeit").tap("Geschwindigkeit");
    // The two spaces must arrive untrimmed. No rating is tapped, so the 5 in the request is what
    // the page starts with.
    app.enter("Beschreibe deinen Vorschlag", "  ")
        .tap("Absenden")
        .waitUntilGone("Absenden")
        .advance(400ms);
    // Awaited only once the button is gone and time has passed: closing the page must not take the
    // request with it.
    EXPECT_EQ(backend.await("POST v2/student/feedback").json(),
              (QJsonObject{{"rating", 5},
                           {"user_note", "  "},
                           {"feedback_options", QJsonArray{"design", "speed"}}}));
}

TEST_F(SchoolPagesJourney, TheFeedbackDialogAnswersOnlyWhenSubmitted) {
    QStringList results;
    const FeedbackDialog dialog{"Wie war es?", [&](const FeedbackDialogResult& result) {
                                    results.append(QString::number(result.rating) + result.note);
                                }};
    app.signIn();
    showDialog(AppNavigator::context(), dialog);
    // Had cancelling called back as well, the list below would hold two results instead of one.
    app.tap("Abbrechen");
    showDialog(AppNavigator::context(), dialog);
    app.enter("Was können wir verbessern?", " gut").tap("3/5").tap("Absenden");
    // The rating and the note are joined as they are: 3 and " gut", with its leading space, give
    // "3 gut".
    EXPECT_THAT(results, ElementsAre("3 gut"));
}

TEST_F(SchoolPagesJourney, AVoteThatFailsKeepsItsAnswers) {
    app.signIn().open(VotingScreen{});
    EXPECT_FALSE(app.control("Absenden").enabled);
    // Only the first attempt fails. The second is sent without choosing again, so it can carry the
    // right answers only if the page has kept them.
    backend.fail("POST v2/student/vote", 400, 1);
    app.tap("Antwort 2").tap("Antwort 4").tap("Absenden").waitFor("Konnte Antwort nicht senden");
    app.advance(5s).tap("Absenden").waitFor("Deine Antwort wurde gesendet!");
    ASSERT_THAT(backend.applied("POST v2/student/vote"), SizeIs(1));
    // One entry for each possible answer: the second and the fourth were tapped.
    EXPECT_EQ(backend.applied("POST v2/student/vote")[0].json("answers_selection"),
              (QJsonArray{false, true, false, true}));
    EXPECT_FALSE(app.control("Absenden").enabled);
}

TEST_F(SchoolPagesJourney, TheGatesDialogsSayWeiterInEveryLanguage) {
    backend.set("GET v2/student", "language_id", "en");
    app.signIn();
    // Makes sure that the other language is in force. If intl() still returned the German text,
    // the checks at the end could not tell the two apart.
    ASSERT_NE(intl("Ungültiger Code"), "Ungültiger Code");
    // One code without a key and one with it, to go through both ways of failing.
    for (const char* scanned : {"Platz 2", "Platz 2, KeyCode: a1_B-2"}) {
        launch(openBarrier(AppNavigator::context(), BarrierQrPayload::parse(scanned)));
        // Looks for the German word although the language is English, so a translated button would
        // not be found.
        app.tap("Weiter");
    }
    EXPECT_FALSE(app.sees(intl("Ungültiger Code")));
    EXPECT_FALSE(app.sees(intl("Gerät nicht gefunden")));
    EXPECT_FALSE(app.sees(intl("Weiter")));
}

} // namespace
} // namespace quarn
