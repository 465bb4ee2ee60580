#include "tests/journeys/logbook/logbook_steps.h"

namespace quarn {
namespace {

using testing::IsEmpty;
using testing::SizeIs;

class DroppedSaveJourney;

/// A form of the logbook whose save no queue sends again, so that a reload tells its outcome.
struct DroppedSave {
    const char* form;
    const char* request;
    /// Opens the form and fills it in, up to the save.
    void (*open)(DroppedSaveJourney&);
    /// Saves, the first time and again.
    void (*save)(DroppedSaveJourney&);
    /// For a new record: the question before leaving the form, and what it says of a try that
    /// may have arrived, which is known not to have once the reload lacks it.
    const char* leaveQuestion = nullptr;
    const char* mayHaveArrived = nullptr;
};

void PrintTo(const DroppedSave& save, std::ostream* out) {
    *out << save.form;
}

class DroppedSaveJourney : public test::LogbookSteps<test::Journey>,
                           public testing::WithParamInterface<DroppedSave> {
public:
    using Journey::app;
    using LogbookSteps::completeConditionsAndSign;
    using LogbookSteps::draw;
    using LogbookSteps::kLatestDrive;
    using LogbookSteps::openLogbook;
    using LogbookSteps::sign;

    const QString kDoubt = intl("Es wurde vielleicht schon gespeichert. Sobald der Server "
                                "erreichbar ist, siehst du hier, ob es geklappt hat.");
    const QString kNotSaved = intl("Es ist nicht beim Server angekommen und wurde nicht "
                                   "gespeichert. Bitte versuche es noch einmal.");
};

// The save never reached the backend, and the reload that follows, which the backend answers,
// lacks it: the learner reads that it was not saved, not that the server cannot be reached, and
// saving again makes the record once.
TEST_P(DroppedSaveJourney, AReloadThatLacksTheSaveSaysItWasNotSavedAndASecondTryMakesItOnce) {
    const DroppedSave& each = GetParam();
    each.open(*this);
    backend.drop(each.request);
    each.save(*this);
    app.waitFor(kDoubt);
    app.waitForAnswers().advance(5s);
    app.waitForAnswers();
    app.waitFor(intl("Nicht gespeichert")).waitFor(kNotSaved);
    EXPECT_FALSE(app.sees(kDoubt));
    EXPECT_FALSE(app.sees("Server nicht erreichbar"));
    EXPECT_FALSE(app.sees(intl("Gespeichert")));
    EXPECT_THAT(backend.applied(each.request), IsEmpty());
    app.advance(1s).press(Qt::Key_Escape).waitUntilGone(kNotSaved);
    if (each.leaveQuestion) {
        app.press(Qt::Key_Escape).waitFor(intl(each.leaveQuestion));
        EXPECT_FALSE(app.sees(intl(each.mayHaveArrived)));
        app.press(Qt::Key_Escape).waitUntilGone(intl(each.leaveQuestion));
    }

    backend.heal();
    each.save(*this);
    app.waitForAnswers();
    EXPECT_THAT(backend.applied(each.request), SizeIs(1));
    EXPECT_FALSE(app.sees(intl("Nicht gespeichert")));
}

INSTANTIATE_TEST_SUITE_P(
    Logbook, DroppedSaveJourney,
    testing::Values(
        DroppedSave{"NewDrive", "POST v2/student/logbook/entry",
                    [](DroppedSaveJourney& journey) {
                        journey.openLogbook().tap(intl("Neue Fahrt"));
                        journey.app.enter("Distanz", "10").enter("Strecke", "Linz");
                        journey.app.press(Qt::Key_Return);
                        journey.completeConditionsAndSign();
                    },
                    [](DroppedSaveJourney& journey) { journey.app.tap(intl("Erstellen")); },
                    "Möchtest du diese Fahrt speichern?",
                    "Die Fahrt wurde vielleicht schon gespeichert"},
        DroppedSave{"ChangedDrive", "PATCH v2/student/logbook/entry/{id}",
                    [](DroppedSaveJourney& journey) {
                        journey.openLogbook().tap(DroppedSaveJourney::kLatestDrive);
                        journey.app.enter("Distanz", "47").tap("Speichern");
                        journey.app.waitFor("Unterschrift fehlt").tap("Weiter");
                        journey.sign("Sabine");
                    },
                    [](DroppedSaveJourney& journey) { journey.app.tap(intl("Speichern")); }},
        DroppedSave{"NewCompanion", "POST v2/student/logbook/companion",
                    [](DroppedSaveJourney& journey) {
                        journey.openLogbook(stand_in::account::newcomer)
                            .tap("Fahrtenbuch Einstellungen")
                            .tap("Hinzufügen", 1);
                        journey.app.enter("Vorname*", "Jonas").enter("Nachname*", "Alt");
                    },
                    [](DroppedSaveJourney& journey) { journey.app.tap(intl("Speichern")); },
                    "Möchtest du den Begleiter speichern?",
                    "Der Begleiter wurde vielleicht schon gespeichert"},
        DroppedSave{"ChangedCompanion", "PATCH v2/student/logbook/companion/{id}",
                    [](DroppedSaveJourney& journey) {
                        journey.openLogbook().tap("Fahrtenbuch Einstellungen").tap("Sabine Moser");
                        journey.app.enter("Nachname*", "Gruber");
                    },
                    [](DroppedSaveJourney& journey) { journey.app.tap(intl("Speichern")); }},
        DroppedSave{"ParentSignature", "PATCH v2/student/logbook/parent-signature",
                    [](DroppedSaveJourney& journey) {
                        journey.openLogbook().tap("Fahrtenbuch Einstellungen");
                    },
                    [](DroppedSaveJourney& journey) {
                        journey.app.tap("Erziehungsberechtigter");
                        journey.draw();
                    }}),
    [](const auto& info) { return std::string(info.param.form); });

} // namespace
} // namespace quarn
