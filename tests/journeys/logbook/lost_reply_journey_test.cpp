#include "app/models/records/logbook.h"
#include "app/network/backend.h"
#include "app/provider/api_provider.h"
#include "tests/journeys/logbook/logbook_steps.h"

namespace quarn {
namespace {

using testing::IsEmpty;
using testing::SizeIs;

class LostReplyJourney;

/// A new record of one kind, entered by the learner through its form.
struct NewRecord {
    const char* kind;
    const char* create;
    const char* account;
    /// Whether the record is listed on the logbook's settings page rather than the logbook.
    bool onSettings;
    /// Opens the form from the list, fills it in the same way each time and saves.
    void (LostReplyJourney::*enter)();
    /// What the list shows of the record.
    const char* shown;
    /// What the question before leaving the form says of the try that got no answer.
    const char* mayHaveArrived;
};

void PrintTo(const NewRecord& record, std::ostream* out) {
    *out << record.kind;
}

class LostReplyJourney : public test::LogbookSteps<test::Journey>,
                         public testing::WithParamInterface<NewRecord> {
public:
    /// The first try's start reading is typed again, since the logbook may know the drive by then.
    void enterDrive() {
        app.tap(intl("Neue Fahrt"));
        if (m_startKilometers.isEmpty())
            m_startKilometers = app.control("Startkilometer").value;
        app.enter("Startkilometer", m_startKilometers).enter("Distanz", "10");
        app.enter("Strecke", "Linz").press(Qt::Key_Return);
        completeConditionsAndSign().tap("Erstellen");
    }

    void enterCompanion() {
        app.tap("Hinzufügen", 1).enter("Vorname*", "Jonas").enter("Nachname*", "Alt");
        app.tap("Speichern");
    }

    void enterCar() {
        app.tap("Hinzufügen").enter("Kennzeichen*", "G-123AB").enter("Anzeigename", "Clio");
        app.tap("Speichern");
    }

protected:
    const NewRecord& record() const { return GetParam(); }

    void openList() {
        openLogbook(record().account);
        if (record().onSettings)
            app.tap("Fahrtenbuch Einstellungen").waitFor("Fahrtenbuch verwalten");
    }

    /// Saves while the backend stores the record but its answer is lost, and leaves the form
    /// without saving. Then the backend is well again, though nothing has asked it yet.
    void saveWithoutAnswerAndLeave() {
        openList();
        backend.loseReply(record().create);
        (this->*record().enter)();
        app.waitFor("Server nicht erreichbar").press(Qt::Key_Escape);
        app.press(Qt::Key_Escape).waitFor(record().mayHaveArrived);
        app.tap("Verwerfen");
        app.waitForAnswers();
        ASSERT_THAT(backend.applied(record().create), SizeIs(1));
        backend.heal();
    }

    /// The learner goes elsewhere, where a request unrelated to the logbook succeeds, and back.
    void useTheSchoolPage() {
        if (record().onSettings)
            app.press(Qt::Key_Escape).waitUntilGone("Fahrtenbuch verwalten");
        app.tap("Ausbildung").tap("Aktualisieren");
        app.waitForAnswers();
        app.tap("Fahrtenbuch");
        if (record().onSettings)
            app.tap("Fahrtenbuch Einstellungen");
    }

    void expectOneAtTheBackendAndInTheList() {
        app.waitForAnswers().waitUntilGone("Server nicht erreichbar").waitFor(record().shown);
        EXPECT_THAT(backend.applied(record().create), SizeIs(1));
        EXPECT_EQ(app.count(record().shown), 1);
    }

private:
    QString m_startKilometers;
};

TEST_P(LostReplyJourney, EnteringItAgainRightAwayCreatesItOnce) {
    saveWithoutAnswerAndLeave();
    (this->*record().enter)();
    expectOneAtTheBackendAndInTheList();
}

TEST_P(LostReplyJourney, TheListShowsItOnceTheBackendAnswersAgain) {
    saveWithoutAnswerAndLeave();
    useTheSchoolPage();
    app.waitFor(record().shown);
    EXPECT_EQ(app.count(record().shown), 1);

    // Whoever does not trust the list and enters it once more still has it once.
    (this->*record().enter)();
    expectOneAtTheBackendAndInTheList();
}

TEST_P(LostReplyJourney, TheReloadWhileTheFormIsOpenReachesTheList) {
    openList();
    backend.loseReply(record().create);
    (this->*record().enter)();
    app.waitFor("Server nicht erreichbar");
    backend.heal();
    test::await(app.api().getV2StudentNotifications());
    // The queue's replay is answered, or the reload shows the record: the dialog says so, and
    // the form has closed as saved.
    app.waitForAnswers().waitFor(intl("Gespeichert")).press(Qt::Key_Escape);
    app.waitUntilGone(intl("Gespeichert"));
    EXPECT_FALSE(app.sees(intl("Speichern")));
    EXPECT_FALSE(app.sees(intl("Erstellen")));
    app.waitForAnswers().waitFor(record().shown);
    EXPECT_EQ(app.count(record().shown), 1);
}

TEST_P(LostReplyJourney, TheReloadAfterTheBackendAnswersReachesTheListInView) {
    saveWithoutAnswerAndLeave();
    // The learner stays on the list, and something unrelated to the logbook gets an answer.
    test::await(app.api().getV2StudentNotifications());
    app.waitForAnswers().waitFor(record().shown);
    EXPECT_EQ(app.count(record().shown), 1);
}

TEST_P(LostReplyJourney, TheListShowsItWhileTheProgramIsIdle) {
    saveWithoutAnswerAndLeave();
    // Nothing else asks the backend: the logbook loads again by itself.
    clock.advance(5s);
    app.waitForAnswers().waitFor(record().shown);
    EXPECT_EQ(app.count(record().shown), 1);
    EXPECT_THAT(backend.applied(record().create), SizeIs(1));
}

TEST_P(LostReplyJourney, AReloadThatFindsTheBackendBusyIsSentAgainAtTheNextAnswer) {
    saveWithoutAnswerAndLeave();
    const qsizetype loads = backend.received("GET v2/student/logbook").size();
    backend.fail("GET v2/student/logbook", 503, 1);
    test::await(app.api().getV2StudentNotifications());
    app.waitForAnswers();
    ASSERT_THAT(backend.received("GET v2/student/logbook"), SizeIs(testing::Gt(loads)));

    test::await(app.api().getV2StudentNotifications());
    app.waitForAnswers().waitFor(record().shown);
    EXPECT_EQ(app.count(record().shown), 1);
}

/// A drive saved in doubt while the learner looks at older drives further down the list.
class ScrolledLostReplyJourney : public test::LogbookSteps<test::Journey> {
protected:
    static constexpr char kCreate[] = "POST v2/student/logbook/entry";
    static constexpr char kOldest[] = "Graz - Gratkorn - Peggau - Graz";
};

TEST_F(ScrolledLostReplyJourney, TheReloadPutsTheDriveInFrontWithoutMovingTheRowsInView) {
    openLogbook().scrollTo(kOldest);
    const QRectF looked = app.rectOf(kOldest);
    const qsizetype drives = app.api().logbook()->entries.size();
    backend.loseReply(kCreate);
    app.tap(intl("Neue Fahrt")).enter("Distanz", "10").enter("Strecke", "Linz");
    app.press(Qt::Key_Return);
    completeConditionsAndSign().tap("Erstellen");
    app.waitFor("Server nicht erreichbar").press(Qt::Key_Escape);
    app.press(Qt::Key_Escape).tap("Verwerfen");
    app.waitForAnswers();
    backend.heal();
    test::await(app.api().getV2StudentNotifications());
    app.waitForAnswers();
    app.waitUntil([&] { return app.api().logbook()->entries.size() == drives + 1; },
                  "the reloaded logbook");

    EXPECT_EQ(app.rectOf(kOldest), looked);
    app.scrollTo("Linz");
    EXPECT_EQ(app.count("Linz"), 1);
    EXPECT_THAT(backend.applied(kCreate), SizeIs(1));
}

/// A car whose save found the backend away, and which the learner then gave up.
class DiscardedCarJourney : public test::LogbookSteps<test::Journey> {
protected:
    static constexpr char kCreate[] = "POST v2/student/logbook/car";

    void saveWhileTheBackendIsAway() {
        backend.goOffline();
        app.enter("Kennzeichen*", "G-123AB").enter("Anzeigename", "Clio");
        app.tap(m_save).waitFor("Server nicht erreichbar").press(Qt::Key_Escape);
    }

    /// A request that succeeds has the queue send what waits, and the logbook load again.
    void letTheBackendReturn() {
        backend.heal();
        test::await(app.api().getV2StudentNotifications());
        app.waitForAnswers();
    }

    void expectNoCar() {
        EXPECT_THAT(backend.received(kCreate), IsEmpty());
        EXPECT_THAT(app.api().backend().offlineQueue().pending(), IsEmpty());
    }

    QString m_save = "Speichern";
};

TEST_F(DiscardedCarJourney,
       ThePageLeftWithVerwerfenWithdrawsItsQueuedWriteAndSaysItMayHaveArrived) {
    openLogbook().tap("Fahrtenbuch Einstellungen").tap("Hinzufügen");
    saveWhileTheBackendIsAway();
    app.press(Qt::Key_Escape).waitFor("Das Auto wurde vielleicht schon gespeichert");
    app.tap("Verwerfen").waitFor("Fahrtenbuch verwalten");
    letTheBackendReturn();
    expectNoCar();
    EXPECT_EQ(app.count("Clio (G-123AB)"), 0);
}

TEST_F(DiscardedCarJourney, TheDialogOfTheDriveFormWithdrawsItsQueuedWriteWhenItIsClosed) {
    m_save = "Bestätigen";
    openNewDrive().tap("Auto", 1).tap("Neu");
    saveWhileTheBackendIsAway();
    app.tap("Abbrechen").waitUntilGone("Kennzeichen*");
    letTheBackendReturn();
    expectNoCar();
}

TEST_F(DiscardedCarJourney, ASaveThatIsNotGivenUpStillArrives) {
    openLogbook().tap("Fahrtenbuch Einstellungen").tap("Hinzufügen");
    saveWhileTheBackendIsAway();
    // The form stays open for as long as nobody knows, and saving it again makes no second car.
    app.tap("Speichern").waitFor("Server nicht erreichbar").press(Qt::Key_Escape);
    EXPECT_EQ(app.count("Kennzeichen*"), 1);
    letTheBackendReturn();
    EXPECT_THAT(backend.applied(kCreate), SizeIs(1));
    // Once the replay is answered, the form closes as saved; its dialog had been closed.
    app.waitFor(intl("Gespeichert")).waitFor("Clio (G-123AB)");
    EXPECT_FALSE(app.sees("Kennzeichen*"));
    EXPECT_THAT(backend.applied(kCreate), SizeIs(1));
    EXPECT_EQ(app.count("Clio (G-123AB)"), 1);
}

/// As the learner sees a car whose answer is lost three times, as of the first try and two
/// replays; the third replay is answered.
TEST_F(DiscardedCarJourney, ACarInDoubtSaysSoUntilAReplayIsAnsweredAndThenClosesAsSaved) {
    openLogbook().tap("Fahrtenbuch Einstellungen").tap("Hinzufügen");
    backend.inject(kCreate, {.loseReply = true, .times = 3});
    app.enter("Kennzeichen*", "G-123AB").enter("Anzeigename", "Clio").tap("Speichern");
    app.waitFor(intl("Es wurde vielleicht schon gespeichert und wird noch einmal gesendet, sobald "
                     "der Server erreichbar ist. Hier siehst du dann, ob es geklappt hat."));
    // Any answer of the backend, or else the waits of 30 s, 60 s and 120 s, bring the replays on.
    for (const auto wait : {30s, 60s, 120s}) {
        app.waitForAnswers();
        if (backend.received(kCreate).size() == 4)
            break;
        app.advance(wait);
    }
    app.waitFor(intl("Gespeichert")).press(Qt::Key_Escape).waitFor("Clio (G-123AB)");
    EXPECT_THAT(backend.received(kCreate), SizeIs(4));
    EXPECT_FALSE(app.sees("Kennzeichen*"));
    EXPECT_THAT(backend.applied(kCreate), SizeIs(1));
    EXPECT_THAT(app.api().backend().offlineQueue().pending(), IsEmpty());
}

/// A car whose replay the backend refuses for good: the form says so and stays open.
TEST_F(DiscardedCarJourney, ACarInDoubtThatTheBackendRefusesSaysSoAndStaysOpen) {
    openLogbook().tap("Fahrtenbuch Einstellungen").tap("Hinzufügen");
    backend.drop(kCreate);
    app.enter("Kennzeichen*", "G-123AB").enter("Anzeigename", "Clio").tap("Speichern");
    app.waitFor("Server nicht erreichbar");
    backend.heal();
    backend.fail(kCreate, 400, 1);
    test::await(app.api().getV2StudentNotifications());
    app.waitForAnswers().waitFor(intl("Ungültige Eingabe"));
    EXPECT_FALSE(app.sees("Server nicht erreichbar"));
    app.press(Qt::Key_Escape).waitUntilGone(intl("Ungültige Eingabe"));
    EXPECT_EQ(app.count("Kennzeichen*"), 1);
}

/// A drive whose form is not queued: only a reload of the logbook tells whether the backend has
/// what got no answer.
class DriveInDoubtJourney : public test::LogbookSteps<test::Journey> {
protected:
    static constexpr char kCreate[] = "POST v2/student/logbook/entry";
    static constexpr char kUpdate[] = "PATCH v2/student/logbook/entry/{id}";
    static constexpr char kLoad[] = "GET v2/student/logbook";
    /// Nothing sends the form again by itself, so the dialog promises no second try.
    const QString kDoubt = intl("Es wurde vielleicht schon gespeichert. Sobald der Server "
                                "erreichbar ist, siehst du hier, ob es geklappt hat.");

    /// Lena has 636 km; 270 more bring her past 900.
    void enterNewDrive() {
        openLogbook().tap(intl("Neue Fahrt")).enter("Distanz", "270").enter("Strecke", "Linz");
        app.press(Qt::Key_Return);
        completeConditionsAndSign().tap("Erstellen");
    }

    void expectDoubt() { app.waitFor(kDoubt); }

    /// The reloads in doubt come 5 s after the save, then twice as long after each that got no
    /// answer.
    void waitForTheReloads(int count) {
        Milliseconds wait = 5s;
        for (int reload = 0; reload < count; ++reload, wait *= 2)
            app.waitForAnswers().advance(wait);
        app.waitForAnswers();
    }
};

TEST_F(DriveInDoubtJourney, ANewDriveSaysItMayHaveArrivedUntilAReloadShowsItAndThenClosesAsSaved) {
    backend.loseReply(kCreate);
    enterNewDrive();
    expectDoubt();
    // The backend holds the drive, but the first two reloads get no answer either.
    backend.inject(kLoad, {.loseReply = true, .times = 2});
    waitForTheReloads(3);
    ASSERT_THAT(backend.received(kLoad), SizeIs(testing::Ge(4)));
    // As after a save that was answered, the milestone shows, over the dialog that now says
    // that the drive was saved.
    app.waitFor(intl("Fast geschafft")).press(Qt::Key_Escape).waitUntilGone(intl("Fast geschafft"));
    app.waitFor(intl("Gespeichert"));
    EXPECT_FALSE(app.sees("Server nicht erreichbar"));
    EXPECT_FALSE(app.sees(intl("Erstellen")));
    app.press(Qt::Key_Escape).waitFor("906 km von 1000 km");
    EXPECT_EQ(app.count("Linz"), 1);
    EXPECT_THAT(backend.applied(kCreate), SizeIs(1));
}

TEST_F(DriveInDoubtJourney, ADialogClosedMeanwhileLeavesTheFormToCloseAsSavedWithASnackBar) {
    backend.loseReply(kCreate);
    enterNewDrive();
    expectDoubt();
    app.press(Qt::Key_Escape);
    // The form stays usable while nobody knows.
    EXPECT_TRUE(app.control(intl("Erstellen")).enabled);
    backend.heal();
    test::await(app.api().getV2StudentNotifications());
    // The milestone's dialog lies over the bar, which shows once it has gone.
    app.waitForAnswers().waitFor(intl("Fast geschafft")).tap(intl("Weiter"));
    app.waitFor(intl("Gespeichert"));
    EXPECT_FALSE(app.sees(intl("Erstellen")));
    EXPECT_THAT(backend.applied(kCreate), SizeIs(1));
}

TEST_F(DriveInDoubtJourney, ANewDriveThatTheReloadLacksSaysItFailedAndStaysOpen) {
    backend.drop(kCreate);
    enterNewDrive();
    expectDoubt();
    waitForTheReloads(1);
    app.waitFor(intl("Nicht gespeichert"));
    EXPECT_FALSE(app.sees("Server nicht erreichbar"));
    EXPECT_FALSE(app.sees(intl("Gespeichert")));
    EXPECT_FALSE(app.sees(kDoubt));
    app.press(Qt::Key_Escape).waitUntilGone(intl("Nicht gespeichert"));
    EXPECT_THAT(backend.applied(kCreate), IsEmpty());

    // Saved again, it arrives once and closes.
    backend.heal();
    app.tap(intl("Erstellen")).waitFor(intl("Fast geschafft"));
    EXPECT_THAT(backend.applied(kCreate), SizeIs(1));
}

TEST_F(DriveInDoubtJourney, ASaveAgainThatTheBackendRefusesSaysSoOnceAndStaysOpen) {
    backend.drop(kCreate);
    enterNewDrive();
    expectDoubt();
    app.press(Qt::Key_Escape);
    backend.heal();
    backend.fail(kCreate, 400, 1);
    app.tap(intl("Erstellen"));
    app.waitForAnswers().waitFor(intl("Ungültige Eingabe"));
    EXPECT_EQ(app.count(intl("Ungültige Eingabe")), 1);
    app.press(Qt::Key_Escape).waitUntilGone(intl("Ungültige Eingabe"));
    waitForTheReloads(1);
    EXPECT_FALSE(app.sees(intl("Gespeichert")));
    EXPECT_FALSE(app.sees("Server nicht erreichbar"));
    EXPECT_TRUE(app.sees(intl("Erstellen")));
}

TEST_F(DriveInDoubtJourney, AnUpdateThatGotNoAnswerClosesAsSavedOnceTheReloadShowsIt) {
    backend.loseReply(kUpdate);
    openLogbook().tap(kLatestDrive).enter("Distanz", "47").tap("Speichern");
    app.waitFor("Unterschrift fehlt").tap("Weiter");
    sign("Sabine").tap("Speichern");
    expectDoubt();
    waitForTheReloads(1);
    app.waitFor(intl("Gespeichert"));
    EXPECT_FALSE(app.sees(intl("Speichern")));
    app.press(Qt::Key_Escape).waitFor("638 km von 1000 km");
    EXPECT_THAT(backend.applied(kUpdate), SizeIs(1));
}

TEST_F(DriveInDoubtJourney, ASignatureOfTheApplicationThatGotNoAnswerIsSavedOnceTheReloadShowsIt) {
    constexpr char kSign[] = "PATCH v2/student/logbook/parent-signature";
    openLogbook().tap("Fahrtenbuch Einstellungen");
    backend.loseReply(kSign);
    app.tap("Erziehungsberechtigter");
    draw();
    expectDoubt();
    waitForTheReloads(1);
    app.waitFor(intl("Gespeichert"));
    EXPECT_FALSE(app.sees(kDoubt));
    EXPECT_THAT(backend.applied(kSign), SizeIs(1));
}

const NewRecord kNewRecords[] = {
    {"Drive", "POST v2/student/logbook/entry", stand_in::account::learner, false,
     &LostReplyJourney::enterDrive, "Linz", "Die Fahrt wurde vielleicht schon gespeichert"},
    {"Companion", "POST v2/student/logbook/companion", stand_in::account::newcomer, true,
     &LostReplyJourney::enterCompanion, "Jonas Alt",
     "Der Begleiter wurde vielleicht schon gespeichert"},
    {"Car", "POST v2/student/logbook/car", stand_in::account::learner, true,
     &LostReplyJourney::enterCar, "Clio (G-123AB)", "Das Auto wurde vielleicht schon gespeichert"},
};

INSTANTIATE_TEST_SUITE_P(Logbook, LostReplyJourney, testing::ValuesIn(kNewRecords),
                         [](const auto& info) { return std::string(info.param.kind); });

} // namespace
} // namespace quarn
