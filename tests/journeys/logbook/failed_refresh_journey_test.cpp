#include "tests/journeys/logbook/logbook_steps.h"

namespace quarn {
namespace {

using testing::SizeIs;

class FailedRefreshJourney : public test::LogbookSteps<test::Journey> {
protected:
    static constexpr char kLoad[] = "GET v2/student/logbook";
};

// By the button and by F5: the backend's refusal is told, and the drives stay in the list.
TEST_F(FailedRefreshJourney, ARefreshThatTheBackendRefusesIsToldAndKeepsTheList) {
    openLogbook();
    const std::function<void()> refreshes[] = {
        [this] { app.tap("Aktualisieren"); },
        [this] { app.press(Qt::Key_F5); },
    };
    for (const auto& refresh : refreshes) {
        const qsizetype loads = backend.received(kLoad).size();
        backend.fail(kLoad, 503, 1);
        refresh();
        app.waitForAnswers().waitFor("Details (Status 503)");
        ASSERT_THAT(backend.received(kLoad), SizeIs(loads + 1));
        app.advance(1s).press(Qt::Key_Escape).waitUntilGone("Details (Status 503)");
        EXPECT_TRUE(app.sees(kLatestDrive));
    }
    // Once the backend answers again, a refresh says nothing.
    app.tap("Aktualisieren");
    app.waitForAnswers().settle();
    EXPECT_FALSE(app.sees("Weiter"));
}

} // namespace
} // namespace quarn
