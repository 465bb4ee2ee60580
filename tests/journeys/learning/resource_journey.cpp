/*
 * Opens learning resources and checks what leaves the app: view reports to the backend, saved PDFs
 * and links handed to the opener. The window frame, the file dialog and the opener are fakes that
 * a test sets up beforehand or reads afterwards.
 */
#include "app/platform/opener.h"
#include "app/platform/window_frame.h"
#include "app/provider/flavors.h"
#include "core/files.h"
#include "tests/support/journey/journey.h"

#include <QFile>
#include <QTemporaryDir>

namespace quarn {
namespace {

using namespace testing;
using ResourceJourney = test::Journey;

const QString kViews = "POST v2/student/learning-resources/*";

TEST_F(ResourceJourney, ReportsTheTimeInWhichTheWindowWasNotMinimised) {
    app.signIn().tap("Der Anhalteweg").tap("Die Faustformeln").waitFor("130 m").advance(20s);
    platform.windowFrame.minimize();
    app.advance(10min);
    platform.windowFrame.restore();
    app.advance(10s).press(Qt::Key_Escape).press(Qt::Key_Escape);

    // 20 seconds before and 10 after the minimised ten minutes make 30, and the report may lie
    // between 29.5 and 32.5. Counting the pause would give more than 600.
    EXPECT_NEAR(backend.await(kViews).json("time").toDouble(), 31, 1.5);
    EXPECT_EQ(app.waitForAnswers().control("Der Anhalteweg").checked, true);
}

TEST_F(ResourceJourney, SavesASinglePdfAndCountsItOnlyThen) {
    QTemporaryDir folder;
    platform.fileDialogs.choice = folder.filePath("liste.pdf");
    // Fails one download; the second tap then gets the file.
    backend.fail("GET documents/*", 404, 1);
    app.signIn().tap("Checkliste für die Prüfung").waitFor("Fehler").press(Qt::Key_Escape);
    EXPECT_THAT(backend.received(kViews), IsEmpty());

    app.advance(5s).tap("Checkliste für die Prüfung");
    EXPECT_EQ(backend.await(kViews).json("time"), 1);
    QFile saved(*platform.fileDialogs.choice);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_TRUE(saved.readAll().startsWith("%PDF"));
}

TEST_F(ResourceJourney, APdfThatCannotBeWrittenSaysWhyAndCountsNothing) {
    const QTemporaryDir folder;
    // A plain file stands where the chosen path needs a folder, so writing must fail.
    ASSERT_TRUE(writeFileAtomically(folder.filePath("file"), "x"));
    platform.fileDialogs.choice = folder.filePath("file/liste.pdf");
    app.signIn().tap("Checkliste für die Prüfung");
    app.waitFor("„liste.pdf“ konnte nicht gespeichert werden. Der Ordner der Datei lässt sich "
                "nicht beschreiben.");
    EXPECT_THAT(backend.received(kViews), IsEmpty());
    EXPECT_THAT(platform.opener.opened, IsEmpty());
}

TEST_F(ResourceJourney, OpensAFileOnlyFromTheWeb) {
    backend.set("GET v2/student/learning-resources", "4/content/files/1/url", "file:///bin/sh");
    // Both files are tapped, but just the one with a web address reaches the opener.
    app.signIn().tap("Übungsblätter").tap("Vorrang.pdf").tap("Abstand.pdf");
    EXPECT_THAT(platform.opener.opened, ElementsAre(backend.url() + "documents/vorrang.pdf"));
}

TEST_F(ResourceJourney, PlaysAndPausesAVideo) {
    app.signIn().tap("Richtig bremsen").waitFor("0:01 / 0:06").tap("Pause").waitFor("Abspielen");

    app.tap("Vollbild");
    EXPECT_TRUE(platform.windowFrame.fullScreen);
    app.press(Qt::Key_Escape).waitFor("Richtig bremsen");
    EXPECT_FALSE(platform.windowFrame.fullScreen);
}

TEST_F(ResourceJourney, SaysSoIfAVideoCannotBePlayed) {
    backend.fail("GET resources/*", 404);
    app.signIn().tap("Richtig bremsen").waitFor("Kann Inhalt nicht anzeigen");
}

TEST_F(ResourceJourney, SignsInToThePartnerAppInTheBrowserWithoutAWebView) {
    // The edition is set before sign-in. The partner page then opens in the browser without a tap
    // from the test.
    app.edition = Flavor::orrish;
    app.signIn().waitFor("Im Browser öffnen");
    EXPECT_THAT(
        platform.opener.opened,
        ElementsAre(backend.url() + "partner/embed/user-profile?impersonate=partner-token"));
}

} // namespace
} // namespace quarn
