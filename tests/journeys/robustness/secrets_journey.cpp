/*
 * Signs in by each way the application offers here and then searches its log and traces for the
 * secrets used. Every test ends in expectNoTraceOf(), which adds the values of the protected store
 * to the test's own secrets, searches, quits the application and searches again. Quitting there
 * means that nothing can be done with the application afterwards.
 */
#include "app/provider/api_provider.h"
#include "tests/journeys/exam/exam_journey.h"
#include "tests/support/journey/traces.h"
#include "tests/support/log_capture.h"
#include "tests/support/profile.h"

namespace quarn::test {
namespace {

using testing::IsEmpty;
using testing::Not;

class Secrets : public ExamJourney {
protected:
    void waitForLearner() {
        // The text alone could show before the learner's record has arrived, and the record before
        // the page.
        app.waitUntil([&] { return app.api().student() && app.sees("Frage suchen"); });
        app.waitForAnswers();
    }

    /// Of these, and of all that the protected store holds; while running and afterwards.
    void expectNoTraceOf(QStringList secrets) {
        // Read before the quit, so that the second search still knows values that quitting may
        // remove from the store.
        for (const auto& [key, value] : Profile::current().secrets) {
            if (key != "auth_account") // The learner's id, which their own records hold.
                secrets << value;
        }
        secrets.removeAll("");
        EXPECT_THAT(tracesOf(secrets, log.text()), IsEmpty());
        app.quit();
        EXPECT_THAT(tracesOf(secrets, log.text()), IsEmpty());
    }

    LogCapture log;
};

TEST_F(Secrets, OfATicketSignInStayOutOfCacheQueueAndLog) {
    // The first attempt has to fail, so that the error's path through the log is searched as well.
    backend.fail("GET v2/auth/*", 500, 1);
    app.start().enter("Ticketcode", backend.learnerTicket).tap("Anmelden");
    app.waitForAnswers();
    app.press(Qt::Key_Escape).tap("Anmelden").tap("Mit diesem Ticket fortfahren");
    app.waitFor("Sprache wählen").tap("Weiter");
    waitForLearner();

    app.tap("Frage suchen").scrollTo("Üben").tap("Üben");
    app.waitForAnswers();
    backend.goOffline();
    // Answers given offline cannot be sent, so the search also meets what is kept for later.
    app.press(Qt::Key_A).press(Qt::Key_Return).press(Qt::Key_Return);
    app.waitForAnswers();

    // Without a search that finds something known to be there, an empty result below would prove
    // nothing.
    ASSERT_THAT(tracesOf({"Moser"}, {}), Not(IsEmpty())) << "the search can read the cache";
    expectNoTraceOf({backend.learnerTicket, backend.token()});
}

TEST_F(Secrets, OfTheMailSignInLeaveNoTrace) {
    app.start().tap("Mit Zugangsdaten anmelden").enter("E-Mail", "lena.moser@example.org");
    app.enter("Passwort", "mistyped99\n").waitFor("Falsches Passwort").press(Qt::Key_Escape);
    app.enter("Passwort", "demo1234\n");
    waitForLearner();
    // Drops the scheme and keeps the credential: "Bearer abc" becomes "abc", which is also found
    // where it stands alone.
    const QString bearer = backend.await("GET v2/student").header("Authorization");
    expectNoTraceOf({"mistyped99", "demo1234", bearer.section(' ', 1), backend.token()});
}

TEST_F(Secrets, OfTheHandOffLeaveNoTrace) {
    app.start();
    backend.await("WS ws/auth/handoff");
    backend.control("handoff/confirm");
    waitForLearner();
    expectNoTraceOf({"handoff-code-1", backend.token()});
}

TEST_F(Secrets, OfAnExamComputerLeaveNoTrace) {
    const QString password = "office-4711";
    backend.set("GET v2/exam-computer", "admin_password", password);
    app.placeMarker("exam").start().enter("Verknüpfungscode", backend.connectionCode);
    app.tap("Computer aktivieren").waitFor("Lena Moser");
    app.waitForAnswers().tap("Einstellungen");
    givePassword(password);
    app.waitFor("Prüfungsmodus deaktivieren");
    expectNoTraceOf({password, backend.connectionCode, backend.examComputerToken()});
}

} // namespace
} // namespace quarn::test
