/*
 * Fills in, records, changes and deletes logbook drives through the screens and compares what
 * reaches the backend. Steps such as opening the form and signing come from a shared base. Tests
 * steer the faked position source, audio, notifications and window directly, and hold, fail or
 * lose backend answers to catch the app between two states. The stored drives add up to 636 km and
 * the latest one is 45 km long, from which the awaited totals follow.
 */
#include "tests/journeys/logbook/logbook_steps.h"
#include "tests/support/driver/field_editing.h"
#include "ui/scroll/scroll_node.h"

#include <QFile>
#include <QPointer>

#include <map>
#include <set>

namespace quarn {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using DriveJourney = test::LogbookSteps<test::Journey>;

constexpr char kCreate[] = "POST v2/student/logbook/entry";
constexpr char kUpdate[] = "PATCH v2/student/logbook/entry/{id}";
// In these patterns {id} takes whichever entry is meant; a request that was awaited carries its
// real path.
constexpr char kPoints[] = "GET v2/student/logbook/entry/{id}/data-points";

/// From Salzburg over the border into Bavaria.
void driveAcrossTheBorder(test::FakePositionSource& positions) {
    positions.moveTo(47.80, 13.04);
    positions.moveTo(47.84, 12.90);
    positions.moveTo(47.85, 12.80);
}

TEST_F(DriveJourney, RecordsADriveAndSavesItWithBothSignatures) {
    openNewDrive();
    const int start = app.control("Startkilometer").value.toInt();
    app.tap("Aufzeichnung starten");
    // The two legs measure about 10.6 km and 7.4 km, together the 18 km awaited below, and each
    // point yields one of the three places of the route.
    platform.positions.moveTo(47.0667, 15.45);
    platform.positions.moveTo(47.1333, 15.35);
    platform.positions.moveTo(47.2, 15.35);
    app.waitFor("Stoppen 18 km");
    // While recording, the distance comes from the positions, so the field is locked.
    EXPECT_FALSE(app.control("Distanz").enabled);
    app.tap("Stoppen").waitFor("Bitte mit Tacho vergleichen");
    completeConditionsAndSign().tap("Erstellen");

    const auto sent = backend.await(kCreate);
    EXPECT_EQ(sent.json("start_kilometers"), start);
    EXPECT_EQ(sent.json("end_kilometers"), start + 18);
    EXPECT_EQ(sent.json("waypoints"), (QJsonArray{"Graz", "Gratkorn", "Peggau"}));
    EXPECT_EQ(sent.json("car_id"), "car-golf");
    EXPECT_EQ(sent.json("data_points").toArray().size(), 3);
    EXPECT_EQ(sent.json("data_points/0/start"), true);
    EXPECT_FALSE(QImage::fromData(sent.part("signature_student").content).isNull());
    EXPECT_FALSE(QImage::fromData(sent.part("signature_companion").content).isNull());
    // 636 km were stored before, and 18 are added.
    app.waitFor("654 km von 1000 km").waitFor("Graz - Gratkorn - Peggau");
    // A listener left behind would go on receiving positions after the drive is saved.
    EXPECT_FALSE(platform.positions.listener);
}

TEST_F(DriveJourney, CrossingTheBorderStopsTheRecordingAndBeepsUntilConfirmed) {
    openNewDrive().tap("Aufzeichnung starten");
    driveAcrossTheBorder(platform.positions);
    app.waitFor("Du verlässt Österreich!").advance(3s);
    EXPECT_THAT(platform.notifications.shown, SizeIs(1));
    ASSERT_THAT(platform.audio.played, SizeIs(2));
    // toLocalFile is empty for an address that is no local file, so this holds just for a real
    // file on disk.
    EXPECT_TRUE(QFile::exists(platform.audio.played[0].source.toLocalFile()));
    app.tap("ok").advance(60s).tap("Aufzeichnung fortsetzen");
    // A full minute after the ok adds no beep, so the count is still 2.
    EXPECT_THAT(platform.audio.played, SizeIs(2));

    // This point is still abroad: it warns anew after continuing, and a minute without an ok
    // brings eleven more beeps.
    platform.positions.moveTo(47.84, 12.90);
    app.advance(60s);
    EXPECT_THAT(platform.audio.played, SizeIs(2 + 11));
}

TEST_F(DriveJourney, TheOkOfTheBorderWarningCutsTheBeepThatIsPlaying) {
    openNewDrive().tap("Aufzeichnung starten");
    driveAcrossTheBorder(platform.positions);
    app.waitFor("Du verlässt Österreich!").advance(4s);
    // Guards the check below: without a sound under way, finding none after the ok would prove
    // nothing.
    ASSERT_EQ(platform.audio.playing, 1);
    // No time passes: the second beep is still under way when the learner confirms.
    app.tap("ok");
    EXPECT_EQ(platform.audio.playing, 0);
    // A beep cut short still counts as played.
    EXPECT_THAT(platform.audio.played, SizeIs(2));
}

TEST_F(DriveJourney, TheBorderWarningTakesItsOkWhileItComesIn) {
    openNewDrive().tap("Aufzeichnung starten");
    driveAcrossTheBorder(platform.positions);
    // Taps without waiting for the dialog to come to rest. The one beep is the first, and the
    // minute after it stays silent.
    app.tapAtOnce("ok").advance(60s);
    EXPECT_THAT(platform.audio.played, SizeIs(1));
}

TEST_F(DriveJourney, ExplainsARefusedPermissionAndOffersTheSettings) {
    // status is what the app finds, answer is what a request for permission will bring. Escape at
    // the explanation makes no request, so the status stays as it was; "Verstanden" leads on to
    // the refusal and the way to the settings.
    platform.positions.status = LocationPermission::notGranted;
    platform.positions.answer = LocationPermission::permanentlyDenied;
    openNewDrive().tap("Aufzeichnung starten").press(Qt::Key_Escape);
    EXPECT_EQ(platform.positions.status, LocationPermission::notGranted);
    app.tap("Aufzeichnung starten").tap("Verstanden").tap("Einstellungen öffnen");
    app.waitFor("Aufzeichnung starten");
    EXPECT_TRUE(platform.positions.settingsOpened);
}

TEST_F(DriveJourney, ADriveCanBeTypedInWithoutAPositionSourceAndReachesTheMilestone) {
    platform.positions.available = false;
    openNewDrive().waitFor("Dieser Computer empfängt keinen Standort");
    app.tap("Erstellen").waitFor("Distanz angeben\nEndkilometer angeben").tap("Weiter");
    app.enter("Distanz", "501").enter("Strecke", "Linz").press(Qt::Key_Return);
    completeConditionsAndSign().tap("Erstellen").waitFor("Keine Fahrten über 500km").tap("Weiter");
    EXPECT_THAT(backend.received(kCreate), IsEmpty());

    // The limit itself is allowed: 500 passes where 501 was refused. It lifts the total from 636
    // to 1136 km, past the goal of 1000.
    app.enter("Distanz", "500").tap("Erstellen").waitFor("Geschafft!").tap("Anschreiben");
    app.tap("E-Mail senden").tap("Verstanden").waitFor("1136 km von 1000 km");
    // The second link is turned into a std::string because StartsWith works on standard strings;
    // what follows the subject is left open.
    EXPECT_THAT(platform.opener.opened,
                ElementsAre("https://chat.example.org/436600000000",
                            testing::ResultOf(
                                [](const QString& link) { return link.toStdString(); },
                                testing::StartsWith(
                                    "mailto:office@sonnberg.example.org?subject=Fahrtenbuch"))));
}

TEST_F(DriveJourney, TakesAReadingWithADecimalComma) {
    openNewDrive();
    const int start = app.control("Startkilometer").value.toInt();
    app.enter("Endkilometer", QString::number(start + 12) + ",5");
    EXPECT_EQ(app.control("Endkilometer").value, QString::number(start + 12) + ",5");
    // The fraction survives the subtraction: with a start of 100, an end of 112,5 gives 12,5. The
    // field shows a comma, while the request below carries a JSON number.
    EXPECT_EQ(app.control("Distanz").value, "12,5");
    app.enter("Strecke", "Linz").press(Qt::Key_Return);
    completeConditionsAndSign().tap("Erstellen");
    EXPECT_EQ(backend.await(kCreate).json("end_kilometers"), start + 12.5);
}

TEST_F(DriveJourney, ReckonsOnlyWithWhatWasTypedAndChangesNothingOfIt) {
    openNewDrive().enter("Startkilometer", "2").enter("Distanz", "125");
    EXPECT_EQ(app.control("Endkilometer").value, "127");
    // An emptied distance counts as none.
    app.press(Qt::Key_Backspace).press(Qt::Key_Backspace).press(Qt::Key_Backspace);
    EXPECT_EQ(app.control("Endkilometer").value, "2");
    // A start that reads as no number leaves no end beside it, until it reads again.
    app.enter("Distanz", "10").enter("Startkilometer", "1,000.5");
    // Full stops group thousands and the comma marks decimals, so 1,000.5 is no number, and
    // neither is 1.0000 with four digits behind the stop.
    EXPECT_EQ(app.control("Endkilometer").value, "");
    EXPECT_TRUE(app.sees("Keine gültige Zahl"));
    app.enter("Startkilometer", "1.0000");
    EXPECT_EQ(app.control("Endkilometer").value, "");
    EXPECT_TRUE(app.sees("Keine gültige Zahl"));
    app.enter("Startkilometer", "1.000");
    // 1.000 reads as one thousand, and 1000 + 10 = 1010.
    EXPECT_EQ(app.control("Endkilometer").value, "1010");
    EXPECT_FALSE(app.sees("Keine gültige Zahl"));
    // What does not fit is refused whole, never left out into another number.
    for (const QString pasted : {"12e3", "-5"}) {
        app.enter("Startkilometer", "");
        // enter has emptied the field and left the focus in it, where the paste goes.
        test::editFocused(app, "<paste:" + pasted + ">");
        EXPECT_EQ(app.control("Startkilometer").value, "") << pasted.toStdString();
        EXPECT_TRUE(app.sees("Keine gültige Zahl")) << pasted.toStdString();
        // With an empty start the end is the distance alone: 0 + 10.
        EXPECT_EQ(app.control("Endkilometer").value, "10") << pasted.toStdString();
    }
    app.enter("Startkilometer", "1.000,5");
    EXPECT_EQ(app.control("Endkilometer").value, "1010,5");
    EXPECT_FALSE(app.sees("Keine gültige Zahl"));
    app.enter("Strecke", "Linz").press(Qt::Key_Return);
    completeConditionsAndSign().tap("Erstellen");
    const auto sent = backend.await(kCreate);
    // 1.000,5 is sent as 1000.5, and the end as 1000.5 + 10.
    EXPECT_EQ(sent.json("start_kilometers"), 1000.5);
    EXPECT_EQ(sent.json("end_kilometers"), 1010.5);
    app.waitFor("10 km");
}

TEST_F(DriveJourney, OneUndoBringsBackAReadingTypedOverAsInAPlainField) {
    openNewDrive();
    const QString start = app.control("Startkilometer").value;
    // With an empty start, the undo below could not be told from clearing the field.
    ASSERT_FALSE(start.isEmpty());
    // Typing over the selection is one step: a single undo takes back both digits and restores
    // what they replaced.
    app.tap("Startkilometer").press(Qt::CTRL | Qt::Key_A).type("98");
    EXPECT_EQ(app.control("Startkilometer").value, "98");
    app.press(Qt::CTRL | Qt::Key_Z);
    EXPECT_EQ(app.control("Startkilometer").value, start);
    app.press(Qt::CTRL | Qt::SHIFT | Qt::Key_Z);
    EXPECT_EQ(app.control("Startkilometer").value, "98");
    // The plain route field beside it groups the same way.
    app.enter("Strecke", "Linz").press(Qt::CTRL | Qt::Key_A).type("Wels");
    app.press(Qt::CTRL | Qt::Key_Z);
    EXPECT_EQ(app.control("Strecke").value, "Linz");
}

// Starts from a drive that the backend has stored although the app got no answer, so saving again
// is a retry from the app's side.
class UnansweredDriveJourney : public DriveJourney {
protected:
    void saveTenKilometersAndLoseTheAnswer() {
        openNewDrive().enter("Distanz", "10").enter("Strecke", "Linz").press(Qt::Key_Return);
        // loseReply lets the creation take effect but drops its answer. Escape then closes what
        // the app reports, and heal ends the disturbance before the test goes on.
        backend.loseReply(kCreate);
        completeConditionsAndSign().tap("Erstellen");
        app.waitForAnswers().press(Qt::Key_Escape);
        backend.heal();
        ASSERT_THAT(backend.applied(kCreate), SizeIs(1));
    }
};

TEST_F(UnansweredDriveJourney, SavingAgainCreatesNoSecondDrive) {
    saveTenKilometersAndLoseTheAnswer();
    // The repeated save counts the 10 km once: 636 + 10. Nothing was changed in between, so no
    // update is sent either.
    app.tap("Erstellen").waitFor("646 km von 1000 km");
    EXPECT_THAT(backend.applied(kCreate), SizeIs(1));
    EXPECT_THAT(backend.received(kUpdate), IsEmpty());
}

TEST_F(UnansweredDriveJourney, WhatWasChangedMeanwhileReachesTheSameDrive) {
    saveTenKilometersAndLoseTheAnswer();
    // Updates fail until heal. The save after it must reach the drive already created: 636 + 12
    // km, with one creation and one update in effect.
    backend.fail(kUpdate, 404);
    app.enter("Distanz", "12").tap("Erstellen");
    app.waitForAnswers().press(Qt::Key_Escape);
    backend.heal();
    app.tap("Erstellen").waitFor("648 km von 1000 km");
    EXPECT_THAT(backend.applied(kCreate), SizeIs(1));
    EXPECT_THAT(backend.applied(kUpdate), SizeIs(1));
}

TEST_F(DriveJourney, BothSignaturesFitAWideWindowInTheirShapeWithWhatSurroundsThem) {
    app.resize(1280, 720);
    // The object before the dot is evaluated before the argument, so the form is open when rectOf
    // looks for "Wetter".
    openNewDrive().wheel(app.rectOf("Wetter").center(), 30);
    // The white sheet lies below the title in each signature's card.
    const auto sheetBelow = [this](const QString& title) {
        return app.find(title).parentNode()->childNodes().back()->rectInWindow();
    };
    const QRectF sheets[] = {sheetBelow("Unterschrift Lena"), sheetBelow("Unterschrift Sabine")};
    for (const QRectF& sheet : sheets) {
        // The width is three quarters of the height, for example 300 by 400.
        EXPECT_NEAR(sheet.width() / sheet.height(), 0.75, 0.01);
        EXPECT_LE(sheet.bottom(), app.rectOf("Erstellen").top()) << "below the button";
    }
    // Equal rectangles mean that nothing of the control is cut off.
    for (const char* around : {"Straßenverhältnisse", "Trocken", "Erstellen"})
        EXPECT_EQ(app.find(around).visibleRectInWindow(), app.rectOf(around)) << around;
}

TEST_F(DriveJourney, TabBringsEachFieldsErrorClearOfTheButtonInASmallWindow) {
    app.resize(400, 350);
    // A refused save makes the errors appear. Its dialog has to be gone before Tab can walk
    // through the form.
    openNewDrive()
        .scrollTo("Erstellen")
        .tap("Erstellen")
        .tap("Weiter")
        .waitUntilGone("Eingaben fehlen oder sind unausreichend");
    const struct {
        const char* label;
        const char* error;
    } groups[] = {{"Strecke", "Gib mindestens einen Ort an"},
                  {"Wetter", "Bitte mindestens ein Wetter auswählen"},
                  {"Straßenverhältnisse", "Bitte mindestens ein Straßenverhältnis auswählen"}};
    std::set<std::string> reached;
    // Ends once the three groups were reached, with 40 presses as a bound in case the focus misses
    // one.
    for (int tab = 0; tab < 40 && reached.size() < std::size(groups); ++tab) {
        app.press(Qt::Key_Tab).advance(400ms);
        app.focusedName();
        const QRectF focused = app.root().focus().focused()->rectInWindow();
        for (const auto& [label, error] : groups) {
            const Node& text = app.find(error);
            // The focus lies in the field, between its label and its error.
            if (focused.top() < app.find(label).rectInWindow().top() ||
                focused.bottom() > text.rectInWindow().bottom())
                continue;
            // Several stops can lie in one group, and the checks below run at each of them; the
            // set counts the group once.
            reached.insert(label);
            EXPECT_EQ(text.visibleRectInWindow(), text.rectInWindow()) << label << " " << tab;
            EXPECT_LE(text.rectInWindow().bottom(), app.rectOf("Erstellen").top()) << label;
        }
    }
    // Without this the test would pass if no stop had matched a group.
    EXPECT_EQ(reached.size(), std::size(groups));
}

TEST_F(DriveJourney, AClickOnAChipInALowWindowChoosesItAndSavesNothing) {
    // As much as a window 400 × 350 leaves beside a bar: wherever the form stands, a click on
    // what shows of a chip is the chip's, never that of the button that has come in over it.
    app.resize(400, 260);
    openNewDrive();
    // Turns null if the form goes away, say because a click saved the drive; the loop then ends
    // instead of scrolling a destroyed node.
    const QPointer<ScrollNode> form = app.find("Gewitter").ancestor<ScrollNode>();
    ASSERT_TRUE(form);
    // From the end, where the button has come in, back up over the chips in small steps.
    std::map<QString, int> clicks;
    for (double offset = form->metrics().maxOffset; offset >= 0 && form; offset -= 10) {
        form->scrollTo(offset);
        app.settle();
        for (const char* name : {"Sonnig", "Bewölkt", "Regen", "Schneefall", "Nebel", "Gewitter",
                                 "Trocken", "Nass", "Schneefahrbahn"}) {
            // Clear of the window's edge, where a press resizes the window.
            const QRectF chip = app.find(name).visibleRectInWindow() & QRectF(0, 0, 400, 250);
            // Slivers lower than 8 pixels are not clicked; another step shows more of the chip.
            if (chip.height() < 8)
                continue;
            if (app.sees("Erstellen"))
                EXPECT_FALSE(chip.intersects(app.rectOf("Erstellen"))) << name << " " << offset;
            // Near its right end, where the button would lie.
            app.tapAt({chip.right() - 12, chip.center().y()});
            const Accessibility chosen = app.control(name);
            // A chip may report itself as checked or as selected. Clicks toggle it: after the
            // first and third it must be chosen, after the second and fourth not.
            EXPECT_EQ(chosen.checked.value_or(false) || chosen.selected.value_or(false),
                      ++clicks[name] % 2 == 1)
                << name << " " << offset;
        }
    }
    // Shows that the nine chips were each clicked at least once on the way up.
    EXPECT_THAT(clicks, SizeIs(9));
    EXPECT_THAT(backend.received(kCreate), IsEmpty());
}

TEST_F(DriveJourney, TabReachesCreateAfterTheLastControlInALowWindow) {
    // As much as a window 400 × 350 leaves beside a bar: the button, which gave way to the
    // controls that Tab passed, is still the next stop after the last of them, and comes in.
    app.resize(400, 260);
    openNewDrive();
    // Tabs to the last control of the form in at most 30 presses; the assertion below catches a
    // walk that missed it.
    for (int step = 0; step < 30 && app.focusedName() != "Unterschrift Sabine"; ++step)
        app.press(Qt::Key_Tab);
    ASSERT_EQ(app.focusedName(), "Unterschrift Sabine");
    app.press(Qt::Key_Tab);
    EXPECT_EQ(app.focusedName(), "Erstellen");
    app.settle();
    // 260 is the window's height: the button must lie inside it, not just hold the focus.
    EXPECT_LE(app.rectOf("Erstellen").bottom(), 260);
    app.press(Qt::SHIFT | Qt::Key_Backtab);
    EXPECT_EQ(app.focusedName(), "Unterschrift Sabine");
}

TEST_F(DriveJourney, TheRouteIsEditedLikeAText) {
    openLogbook().tap(kLatestDrive).enter("Strecke", "Graz").press(Qt::Key_Return);
    // Each chip's button names its place.
    EXPECT_EQ(app.count("Graz entfernen"), 2);
    // The route is now Graz, Gleisdorf, Weiz, Graz. With Weiz removed and the cursor left of the
    // last Graz, Backspace deletes Gleisdorf.
    app.tap("Weiz entfernen").tap("Strecke").press(Qt::Key_Left).press(Qt::Key_Backspace);
    // The quoted entry takes the typed name itself, with capitals, while "Lieze" and Enter take
    // Liezen. Delete then removes the Graz after the cursor.
    app.type("bei oma")
        .tap("\"Bei Oma\"")
        .type("Lieze")
        .press(Qt::Key_Return)
        .press(Qt::Key_Delete);
    app.tap("Speichern");
    EXPECT_EQ(backend.await(kUpdate).json("waypoints"), (QJsonArray{"Graz", "Bei Oma", "Liezen"}));
}

TEST_F(DriveJourney, HomeEndAndAClickChooseWhereThePlaceTypedNextGoes) {
    openLogbook().tap(kLatestDrive).tap("Strecke").press(Qt::Key_Home);
    app.type("Liezen").press(Qt::Key_Return);
    // A click near the left edge of a chip places the cursor before it, so Trieben lands between
    // Gleisdorf and Weiz.
    app.tapAt(app.rectOf("Weiz").topLeft() + QPointF(2, 4)).type("Trieben").press(Qt::Key_Return);
    app.press(Qt::Key_End).type("Liezen").press(Qt::Key_Return).tap("Speichern");
    EXPECT_EQ(backend.await(kUpdate).json("waypoints"),
              (QJsonArray{"Liezen", "Graz", "Gleisdorf", "Trieben", "Weiz", "Liezen"}));
}

TEST_F(DriveJourney, AnUpdateWaitsForTheStoredPointsAndSendsThemBackAsTheyCame) {
    // The points stay under way, so the save pressed below has to wait for them.
    backend.hold(kPoints);
    openLogbook().tap(kLatestDrive).enter("Distanz", "47").tap("Speichern");
    app.waitFor("Unterschrift fehlt").tap("Weiter");
    sign("Sabine").tap("Speichern");
    EXPECT_THAT(backend.received(kUpdate), IsEmpty());
    // Fetches the same points straight from the backend, which answers the test while the app's
    // own request is held.
    const QJsonValue stored = backend.ask("GET " + backend.await(kPoints).path).json();
    backend.heal();

    const auto sent = backend.await(kUpdate);
    EXPECT_EQ(sent.json("data_points").toArray().size(), stored.toArray().size());
    // Point 9 is taken as a sample: these values must come back unchanged.
    for (const QString key : {"latitude", "accuracy", "speed", "timestamp"})
        EXPECT_EQ(sent.json("data_points/9/" + key), stored[9][key]);
    EXPECT_THAT(sent.parts(), SizeIs(2));
    // The distance went from 45 to 47 km, so the total rises from 636 by 2.
    app.waitFor("638 km von 1000 km");
}

TEST_F(DriveJourney, AnUpdateIsRefusedWhileThePointsCannotBeLoaded) {
    backend.fail(kPoints, 404);
    openLogbook().tap(kLatestDrive);
    app.waitForAnswers().press(Qt::Key_Escape).tap("Nebel").tap("Speichern");
    app.waitForAnswers().press(Qt::Key_Escape);
    // Opening the drive asks for the points and saving asks again, hence two requests; without the
    // points no update leaves the app.
    EXPECT_THAT(backend.received(kPoints), SizeIs(2));
    EXPECT_THAT(backend.received(kUpdate), IsEmpty());
    backend.heal();
    app.tap("Speichern");
    EXPECT_FALSE(backend.await(kUpdate).json("data_points").toArray().isEmpty());
}

TEST_F(DriveJourney, AnInspectedDriveIsLockedUntilTheSchoolReleasesIt) {
    openLogbook()
        .scrollTo(kInspectedDrive)
        .tap(kInspectedDrive)
        .waitFor("Eintrag gesperrt")
        .tap("Weiter");
    for (const QString control : {"Löschen", "Distanz", "Datum", "Strecke", "Nebel"})
        EXPECT_FALSE(app.control(control).enabled) << control.toStdString();

    backend.control("logbook/release");
    app.press(Qt::Key_Escape).tap("Aktualisieren");
    app.waitForAnswers().tap(kInspectedDrive).waitFor("Eintrag temporär entsperrt").tap("Weiter");
    // The release is withdrawn while the form is open, so the save is refused. The ticked weather
    // must stay in the form.
    backend.control("logbook/release", {{"allowed", false}});
    app.tap("Nebel").tap("Speichern").waitFor("Gesperrt").tap("Weiter");
    EXPECT_EQ(app.control("Nebel").checked, true);
}

TEST_F(DriveJourney, ARecordingIsNotLostThroughTheDrawer) {
    openNewDrive().tap("Aufzeichnung starten").tap("Einstellungen");
    app.waitFor("Möchtest du diese Fahrt speichern?").tap("Abbrechen").waitFor("Stoppen");
    // Escape asks the same question as the drawer. Once the drive is dropped, a new form offers to
    // start a recording again.
    app.press(Qt::Key_Escape).tap("Verwerfen").tap("Neue Fahrt").waitFor("Aufzeichnung starten");
    EXPECT_THAT(backend.received(kCreate), IsEmpty());
}

TEST_F(DriveJourney, TheQuestionBeforeLeavingClosesWhenTheSaveUnderWayEndsTheForm) {
    // Keeps the save under way while the question comes up. Once the save is answered the form
    // ends, and the question must go with it rather than ask about changes already stored.
    backend.hold(kUpdate);
    openLogbook().tap(kLatestDrive);
    app.waitForAnswers().tap("Nebel").tap("Speichern");
    backend.await(kUpdate);
    app.tap("Einstellungen").waitFor("Möchtest du deine Änderungen speichern?");
    backend.heal();
    app.waitUntilGone("Möchtest du deine Änderungen speichern?").waitFor("Neue Fahrt");
    EXPECT_THAT(backend.received(kUpdate), SizeIs(1));
}

TEST_F(DriveJourney, ARecordingIsNotLostThroughANotificationOrTheWindowsCloseButton) {
    openNewDrive().tap("Aufzeichnung starten");
    // Opening a notification would lead away from the form, so the app asks first; cancelling
    // keeps the recording running.
    for (const char* type : {"learn_reminder", "chat"}) {
        platform.push.onMessage(PushMessaging::Arrival::opened, {{"type", type}});
        app.waitFor("Möchtest du diese Fahrt speichern?").tap("Abbrechen").waitFor("Stoppen");
    }
    // The learner chose to close: dropping the drive closes the window too.
    app.tap("Schließen").waitFor("Möchtest du diese Fahrt speichern?").tap("Verwerfen");
    EXPECT_TRUE(platform.windowFrame.closed);
    EXPECT_THAT(backend.received(kCreate), IsEmpty());
}

TEST_F(DriveJourney, DroppedChangesLetTheLearnerGoWhereTheyWereGoing) {
    // Through the drawer, to the destination that was chosen.
    openNewDrive().enter("Strecke", "Linz").press(Qt::Key_Return).tap("Einstellungen");
    app.waitFor("Möchtest du diese Fahrt speichern?").tap("Verwerfen").waitFor("Abmelden");
    EXPECT_FALSE(app.sees("Neue Fahrt"));
    // By the window's button of a stored drive, with Alt+F4 and the keyboard alone.
    openLogbook().tap(kLatestDrive);
    app.waitForAnswers().tap("Nebel");
    platform.windowFrame.requestClose();
    app.waitFor("Möchtest du deine Änderungen speichern?");
    EXPECT_FALSE(platform.windowFrame.closed);
    // The dialog opens on its safe choice, and the one that drops takes Enter after a moment.
    EXPECT_NE(app.focusedName(), "Verwerfen");
    for (int tabs = 0; tabs < 3 && app.focusedName() != "Verwerfen"; ++tabs)
        app.press(Qt::Key_Tab);
    ASSERT_EQ(app.focusedName(), "Verwerfen");
    app.advance(600ms).press(Qt::Key_Return);
    EXPECT_TRUE(platform.windowFrame.closed);
    EXPECT_THAT(backend.received(kUpdate), IsEmpty());
}

TEST_F(DriveJourney, SavedChangesLetTheLearnerGoOnlyOnceTheyHaveArrived) {
    // A new drive that cannot be saved yet keeps the window open, and says why.
    openNewDrive().enter("Strecke", "Linz").press(Qt::Key_Return);
    platform.windowFrame.requestClose();
    // Distance and signatures are missing, so the save is refused and the window must stay open.
    app.waitFor("Möchtest du diese Fahrt speichern?").tap("Speichern").tap("Weiter");
    EXPECT_FALSE(platform.windowFrame.closed);
    // A stored one closes the window once its update has been answered.
    app.tap("Zurück").tap("Verwerfen").waitFor(kLatestDrive).tap(kLatestDrive);
    app.waitForAnswers().tap("Nebel");
    // With the answer held back, the window has to stay open although the request has arrived.
    backend.hold(kUpdate);
    platform.windowFrame.requestClose();
    app.waitFor("Möchtest du deine Änderungen speichern?").tap("Speichern");
    backend.await(kUpdate);
    EXPECT_FALSE(platform.windowFrame.closed);
    backend.heal();
    app.waitUntil([&] { return platform.windowFrame.closed; }, "the window to close");
    EXPECT_THAT(backend.received(kUpdate), SizeIs(1));
}

TEST_F(DriveJourney, LookingChangesNothingThatTheLeaveQuestionAsksAbout) {
    // Each is done on a fresh form, which must then close at once by its back arrow.
    const std::pair<const char*, std::function<void(test::Driver&)>> looks[] = {
        {"date picker left by Escape",
         [](test::Driver& app) {
             app.tap("Datum").waitFor("OK").press(Qt::Key_Escape).waitUntilGone("OK");
         }},
        {"date picker confirmed on the same day",
         [](test::Driver& app) { app.tap("Datum").tap("OK").waitUntilGone("OK"); }},
        {"time picker left by Escape",
         [](test::Driver& app) {
             app.tap("Start").waitFor("OK").press(Qt::Key_Escape).waitUntilGone("OK");
         }},
        {"a reading typed and taken back",
         [](test::Driver& app) {
             app.tap("Startkilometer").press(Qt::Key_End).type("5").press(Qt::Key_Backspace);
         }},
        {"a reading typed over and undone",
         [](test::Driver& app) { app.tap("Endkilometer").type("9").press(Qt::CTRL | Qt::Key_Z); }},
        {"a weather ticked and unticked", [](test::Driver& app) { app.tap("Nebel").tap("Nebel"); }},
        {"time picker confirmed at the same time",
         [](test::Driver& app) { app.tap("Start").tap("OK").waitUntilGone("OK"); }},
        {"a place added to the route and removed",
         [](test::Driver& app) {
             app.enter("Strecke", "Linz").press(Qt::Key_Return).tap("Linz entfernen");
         }},
    };
    for (const auto& [look, act] : looks) {
        // Names the look in a failure message, as the same lines run for each of them.
        SCOPED_TRACE(look);
        openNewDrive().waitFor("Aufzeichnung starten");
        act(app);
        app.settle().tap("Zurück").waitFor("Fahrtenbuch exportieren");
        EXPECT_FALSE(app.sees("Möchtest du diese Fahrt speichern?"));
        EXPECT_FALSE(app.sees("Aufzeichnung starten"));
    }
    // A new drive opens at the seconds of now, which a picker leaves out: a day picked and then
    // picked back is no change.
    clock.advance(17s);
    // The clock stands on the 12th, so picking 1 and then 12 comes back to the starting day.
    openNewDrive().tap("Datum").tap("1").tap("OK").waitUntilGone("OK");
    app.tap("Datum").tap("12").tap("OK").waitUntilGone("OK");
    app.settle().tap("Zurück").waitFor("Fahrtenbuch exportieren");
    EXPECT_FALSE(app.sees("Möchtest du diese Fahrt speichern?"));
    // A day that differs is a change.
    openNewDrive().tap("Datum").tap("1").tap("OK").waitUntilGone("OK");
    app.tap("Zurück").waitFor("Möchtest du diese Fahrt speichern?");
}

TEST_F(DriveJourney, DeletesADriveAfterAsking) {
    // Without the 45 km of the latest drive, 591 of 636 remain.
    openLogbook()
        .tap(kLatestDrive)
        .tap("Löschen")
        .tap("Eintrag löschen")
        .waitFor("591 km von 1000 km");
    backend.await("DELETE v2/student/logbook/entry/{id}");
}

TEST_F(DriveJourney, EnterAloneDeletesNoDrive) {
    openLogbook().tap(kLatestDrive).tap("Löschen").waitFor("Diesen Eintrag löschen?");
    // Enter takes the choice that has the focus when the question opens, which must not be the one
    // that deletes.
    app.press(Qt::Key_Return).waitUntilGone("Diesen Eintrag löschen?");
    app.waitForAnswers();
    EXPECT_THAT(backend.received("DELETE v2/student/logbook/entry/{id}"), IsEmpty());
}

TEST_F(DriveJourney, TheQuestionToDeleteClosesWithTheDriveThatAnOpenedNotificationEnds) {
    openLogbook().tap(kLatestDrive).tap("Löschen").waitFor("Diesen Eintrag löschen?");
    // The notification leads to another page and ends the form beneath the question, which must
    // close without counting as a yes.
    platform.push.onMessage(PushMessaging::Arrival::opened, {{"type", "learn_reminder"}});
    app.waitUntilGone("Diesen Eintrag löschen?").waitFor("Statistik");
    EXPECT_FALSE(app.sees("Eintrag löschen"));
    app.waitForAnswers();
    EXPECT_THAT(backend.received("DELETE v2/student/logbook/entry/{id}"), IsEmpty());
}

TEST_F(DriveJourney, ARefusedDeletionBringsTheDriveBack) {
    constexpr char kDelete[] = "DELETE v2/student/logbook/entry/{id}";
    backend.fail(kDelete, 423);
    openLogbook().tap(kLatestDrive).tap("Löschen").tap("Eintrag löschen");
    // The total is back at 636 km and the drive is listed again. The request was received but not
    // applied, which tells a refusal from a request that was not sent.
    app.waitForAnswers().press(Qt::Key_Escape).waitFor("636 km von 1000 km").waitFor(kLatestDrive);
    EXPECT_THAT(backend.received(kDelete), SizeIs(1));
    EXPECT_THAT(backend.applied(kDelete), IsEmpty());
}

} // namespace
} // namespace quarn
