#include "app/navigator/app_navigator.h"
#include "core/files.h"
#include "tests/journeys/logbook/logbook_steps.h"
#include "ui/navigation/navigator.h"

#include <QTemporaryDir>

namespace quarn {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using LogbookJourney = test::LogbookSteps<test::Journey>;

TEST_F(LogbookJourney, FiltersKeepTheTotalAndAnActiveChipStays) {
    openLogbook()
        .tap("Unvollständig (1)")
        .waitUntilGone(kLatestDrive)
        .waitFor("636 km von 1000 km");
    // The one incomplete drive lacks only this signature, so signing takes the chip from 1 to 0.
    // At 0 the chip is still there because its filter is active, and tapping it lifts the filter
    // and brings the latest drive back.
    app.tap("Unterschrift von Thomas fehlt");
    sign("Thomas").tap("Speichern").tap("Unvollständig (0)").waitFor(kLatestDrive);
    app.tap("Auto", 1).tap("Papas Kombi").waitUntilGone(kLatestDrive);
    app.tap("Papas Kombi").tap("Alle").waitFor(kLatestDrive);
}

TEST_F(LogbookJourney, ExportsTheTickedCarsUnderASafeName) {
    const QTemporaryDir folder;
    platform.fileDialogs.choice = folder.filePath("out.pdf");
    // A slash in a car's name would split the suggested file name into folder and file, so the
    // export turns Golf 7/8 into Golf 7-8.
    backend.set("GET v2/student/logbook", "cars/0/name", "Golf 7/8");
    openLogbook().tap("Fahrtenbuch exportieren").tap("Alles").tap("Auto");
    // The export is now by car but no car is ticked yet, so there is nothing to download.
    EXPECT_FALSE(app.control("Herunterladen").enabled);
    app.tap("Papas Kombi").tap("Golf 7/8").tap("Herunterladen");
    app.waitUntil([&] { return !platform.opener.opened.isEmpty(); });

    // Ids and names stand in the order of the ticks: the Golf is cars/0 in the backend's answer,
    // yet comes second here.
    EXPECT_EQ(backend.await("GET v2/student/logbook/car/pdf").query("carIDs"),
              "car-octavia,car-golf");
    EXPECT_THAT(platform.fileDialogs.suggestedNames,
                ElementsAre("Fahrtenbuch (Papas Kombi,Golf 7-8 - 12.03.2025) von Lena Moser.pdf"));
    const QByteArray pdf = readFile(folder.filePath("out.pdf")).value();
    // A PDF begins with %PDF and ends with %%EOF, after which a line break may follow, hence
    // trimmed(). Finding both ends shows that the file was not cut short.
    EXPECT_TRUE(pdf.startsWith("%PDF") && pdf.trimmed().endsWith("%%EOF"));
}

TEST_F(LogbookJourney, AnExportThatCannotBeWrittenSaysWhy) {
    // A file where the folder belongs takes nothing, as a place without the right to write.
    const QTemporaryDir folder;
    ASSERT_TRUE(writeFileAtomically(folder.filePath("file"), "x"));
    // Unlike a folder without write permission, a path below a plain file fails even when the
    // tests run as root.
    platform.fileDialogs.choice = folder.filePath("file/out.pdf");
    openLogbook().tap("Fahrtenbuch exportieren").tap("Herunterladen");
    app.waitFor("Speichern fehlgeschlagen")
        .waitFor("„out.pdf“ konnte nicht gespeichert werden. Der Ordner der Datei lässt sich "
                 "nicht beschreiben.");
    EXPECT_THAT(platform.opener.opened, IsEmpty());
}

TEST_F(LogbookJourney, AnEmptyExportAndAFailedSignatureAreReported) {
    // The answer succeeds but holds no bytes. That counts as an error too, and it is told before
    // the learner is asked where to save.
    backend.reply("GET v2/student/logbook/range/pdf",
                  stand_in::Response::bytes({}, "application/pdf"));
    backend.fail("PATCH v2/student/logbook/parent-signature", 500);
    // The error comes with the answer, later than the tap, so Escape waits until the navigator has
    // something to close.
    const auto dismissError = [this] {
        app.waitUntil([] { return AppNavigator::navigator().canPop(); }).press(Qt::Key_Escape);
    };
    openLogbook().tap("Fahrtenbuch exportieren").tap("Herunterladen");
    dismissError();
    EXPECT_THAT(platform.fileDialogs.suggestedNames, IsEmpty());

    app.advance(5s).tap("Fahrtenbuch Einstellungen").tap("Erziehungsberechtigter");
    draw();
    dismissError();
    app.tap("Deine Unterschrift");
    draw();
    // Only the parent's route fails, so this shows that a refused signature does not keep the next
    // one from being saved.
    EXPECT_TRUE(backend.await("PATCH v2/student/logbook/applicant-signature").applied);
}

TEST_F(LogbookJourney, TheFirstStepsLeadToAFilledInForm) {
    openLogbook(stand_in::account::newcomer).tap("1. Auto hinzufügen").enter("Kennzeichen*", "w-1");
    app.tap("Bestätigen")
        .waitFor("Das Kennzeichen ist zu kurz")
        .enter("Kennzeichen*", "w-12")
        .tap("Bestätigen");
    // The plate goes out in capitals, w-12 as W-12, and the name that was left empty is sent as an
    // empty string, not left out.
    EXPECT_EQ(backend.await("POST v2/student/logbook/car").json(),
              (QJsonObject{{"name", ""}, {"license_plate", "W-12"}}));
    app.tap("3. Erste Fahrt aufzeichnen").tap("Begleiter").tap("Neu").enter("Vorname*", "Jonas");
    app.enter("Nachname*", "Alt").tap("Bestätigen").waitFor("Unterschrift Bewerber");
    // No step picked the car: the form filled in the one created above.
    EXPECT_EQ(app.control("Auto", 1).value, "W-12");
    EXPECT_EQ(app.control("Begleiter").value, "Jonas Alt");
}

TEST_F(LogbookJourney, ANewCompanionSavedAgainAfterALostAnswerIsCreatedOnce) {
    constexpr char kCreate[] = "POST v2/student/logbook/companion";
    openLogbook(stand_in::account::newcomer).tap("3. Erste Fahrt aufzeichnen").tap("Begleiter");
    app.tap("Neu").enter("Vorname*", "Jonas").enter("Nachname*", "Alt");
    // The backend applies the request and only its answer is lost, so the record exists while the
    // app has no confirmation of it.
    backend.loseReply(kCreate);
    app.tap("Bestätigen");
    app.waitForAnswers().press(Qt::Key_Escape);
    backend.heal();
    ASSERT_THAT(backend.applied(kCreate), testing::SizeIs(1));

    // The surname changes before the second try, so repeating the request would make a second
    // companion. The app has to update the existing one instead: creations stay at 1 and Altmann
    // arrives by PATCH.
    app.enter("Nachname*", "Altmann").tap("Bestätigen").waitFor("Unterschrift Bewerber");
    EXPECT_THAT(backend.applied(kCreate), testing::SizeIs(1));
    EXPECT_EQ(backend.await("PATCH v2/student/logbook/companion/{id}").json("surname"), "Altmann");
    EXPECT_EQ(app.control("Begleiter").value, "Jonas Altmann");
}

TEST_F(LogbookJourney, ADialogClosedWhileItSavesLeavesTheSaveToEndWell) {
    using Fields = std::vector<std::pair<QString, QString>>;
    const auto saveAndClose = [this](const QString& step, const Fields& fields,
                                     const char* create) {
        app.tap(step);
        for (const auto& [field, text] : fields)
            app.enter(field, text);
        backend.hold(create);
        app.tap("Bestätigen");
        // The request must have arrived before the dialog is closed, or the test could cancel a
        // save that had not begun.
        backend.await(create);
        app.tap("Abbrechen").waitUntilGone(fields.front().first);
        backend.heal();
        app.waitForAnswers();
        EXPECT_THAT(backend.applied(create), SizeIs(1));
    };
    openLogbook(stand_in::account::newcomer);
    saveAndClose("1. Auto hinzufügen", {{"Kennzeichen*", "G-123AB"}},
                 "POST v2/student/logbook/car");
    saveAndClose("2. Begleiter hinzufügen", {{"Vorname*", "Jonas"}, {"Nachname*", "Alt"}},
                 "POST v2/student/logbook/companion");
    app.tap("Fahrtenbuch Einstellungen").waitFor("G-123AB").waitFor("Jonas Alt");
}

TEST_F(LogbookJourney, ARenameKeepsTheCompanionsOtherData) {
    // Asked of the backend directly, so the expectation does not depend on what the app made of
    // the record.
    const QJsonObject before =
        backend.ask("GET v2/student/logbook").json("companions/0").toObject();
    openNewDrive().tap("Begleiter");
    EXPECT_EQ(app.count("Neu"), 0);
    app.longPress("Sabine Moser").enter("Nachname*", "Gruber").tap("Bestätigen");
    // The update carries the whole record, not just the changed field. A field missing from it
    // would fail the comparison, as would one the rename altered by accident.
    QJsonObject expected = stand_in::merged(before, {{"surname", "Gruber"}, {"title_suffix", {}}});
    expected.remove("id");
    expected.remove("signature_application");
    EXPECT_EQ(backend.await("PATCH v2/student/logbook/companion/{id}").json(), expected);
}

TEST_F(LogbookJourney, EditsACompanionAndAsksBeforeChangesAreLost) {
    openLogbook().tap("Fahrtenbuch Einstellungen").tap("Sabine Moser").tap("Anrede");
    EXPECT_FALSE(app.sees("Firma"));
    app.tap("Divers")
        .enter("Telefon", "")
        .tap("Geburtsdatum")
        .tap("17")
        .tap("OK")
        .waitFor("17.09.1979");
    app.press(Qt::Key_Escape).waitFor("Möchtest du deine Änderungen speichern?").tap("Speichern");

    const auto sent = backend.await("PATCH v2/student/logbook/companion/companion-sabine");
    EXPECT_EQ(sent.json("back_hold_salutation_designation"), "D");
    // The picked day is sent as midnight UTC. Converting local midnight in Austria instead would
    // move the 17th to the 16th.
    EXPECT_EQ(sent.json("birthday"), "1979-09-17T00:00:00.000Z");
    // An emptied text is sent as null, not as an empty string, while the untouched note goes along
    // unchanged.
    EXPECT_TRUE(sent.json("contact_phone").isNull());
    EXPECT_EQ(sent.json("note"), "Einweisung besucht");
    EXPECT_EQ(sent.parts().size(), 1);
    app.waitFor("Fahrtenbuch verwalten");
}

TEST_F(LogbookJourney, ACarOrCompanionEditedBackToWhatItWasLeavesWithoutAQuestion) {
    openLogbook().tap("Fahrtenbuch Einstellungen").tap("VW Golf");
    // The x is typed and removed again: the question depends on whether the values differ, not on
    // whether a field was touched.
    app.tap("Anzeigename").press(Qt::Key_End).type("x").press(Qt::Key_Backspace);
    app.press(Qt::Key_Escape).waitFor("Sabine Moser");
    EXPECT_FALSE(app.sees("Möchtest du deine Änderungen speichern?"));

    // Opening the date picker and leaving it with Escape must not count as a change either.
    app.tap("Sabine Moser").tap("Geburtsdatum").waitFor("OK").press(Qt::Key_Escape);
    app.waitUntilGone("OK").tap("Telefon").press(Qt::Key_End).type("9");
    app.press(Qt::Key_Backspace).tap("Zurück").waitFor("VW Golf");
    EXPECT_FALSE(app.sees("Möchtest du deine Änderungen speichern?"));

    // A text emptied is a change where the record had one.
    app.tap("Sabine Moser").enter("Telefon", "").tap("Zurück");
    app.waitFor("Möchtest du deine Änderungen speichern?");
}

TEST_F(LogbookJourney, ASignatureDrawnAndClearedLeavesWithoutAQuestion) {
    openNewDrive().tap("Unterschrift Lena").drag({330, 150}, {50, 40}).tap("Löschen");
    app.tap("Zurück").waitFor("Unterschrift Sabine");
    EXPECT_FALSE(app.sees("Möchtest du diese Unterschrift speichern?"));
    // The counterpart: the same stroke without clearing does bring the question, so its absence
    // above is not due to a drag that drew nothing.
    app.tap("Unterschrift Lena").drag({330, 150}, {50, 40}).tap("Zurück");
    app.waitFor("Möchtest du diese Unterschrift speichern?");
}

TEST_F(LogbookJourney, DeletesOnlyACarWithoutDrives) {
    // This car is made at the backend directly and has no drives, which gives the test one car
    // that can be deleted beside the Golf, which cannot.
    backend.ask("POST v2/student/logbook/car",
                QJsonObject{{"name", " "}, {"license_plate", "G-1X"}});
    openLogbook().tap("Fahrtenbuch Einstellungen").tap("VW Golf (G-417LM)").tap("Löschen");
    // The first Escape closes the message, the second leaves the Golf's page.
    app.waitFor("Du kannst nicht mehr löschen").press(Qt::Key_Escape).press(Qt::Key_Escape);
    app.waitFor("0 km in 0 Fahrten").tap("G-1X").tap("Löschen").tap("Löschen");
    app.waitFor("Fahrtenbuch verwalten").waitUntilGone("G-1X");
    // The Golf was turned down without a request; had one been sent, two would have arrived.
    EXPECT_EQ(backend.received("DELETE v2/student/logbook/car/{id}").size(), 1);
}

} // namespace
} // namespace quarn
