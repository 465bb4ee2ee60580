/*
 * Checks the dialog in which a learner chooses the exam questions that fit the date of the exam.
 * Both tests hold the request that saves the choice, so that they can act while it is under way,
 * and then look the choice up in the settings.
 */
#include "tests/support/journey/journey.h"

namespace quarn {
namespace {

constexpr char kChoose[] = "PATCH v2/student/question/{id}/catalog";

class CatalogDialogJourney : public test::Journey {
protected:
    test::Driver& openDialog() {
        // The hints must be on before the sign-in, and the dialog comes a moment after it, hence
        // the 700 ms.
        app.showsFirstRunHints = true;
        return app.signIn().advance(700ms).waitFor(
            "Wähle die Fragen aus die zu deinem Prüfungsdatum passen");
    }
};

TEST_F(CatalogDialogJourney, ClosesOnlyOnceTheBackendHasTakenTheChoice) {
    backend.hold(kChoose);
    openDialog().tap("Frühere Prüfungsfragen");
    backend.await(kChoose);
    app.settle();
    EXPECT_TRUE(app.sees("Fertig"));
    backend.heal();
    app.waitUntilGone("Fertig");
    EXPECT_EQ(
        app.tap("Einstellungen").tap("Prüfungsfragen").control("Frühere Prüfungsfragen").checked,
        true);
}

TEST_F(CatalogDialogJourney, MayBeClosedWhileTheChoiceIsOnItsWay) {
    backend.hold(kChoose);
    openDialog().tap("Frühere Prüfungsfragen");
    backend.await(kChoose);
    app.tap("Fertig").waitUntilGone("Fertig");
    backend.heal();
    // The restart drops what the page held, so the tick shows that closing early did not stop the
    // save.
    app.waitForAnswers().restart().advance(700ms).tap("Einstellungen").tap("Prüfungsfragen");
    EXPECT_EQ(app.control("Frühere Prüfungsfragen").checked, true) << "as the backend keeps it";
}

} // namespace
} // namespace quarn
