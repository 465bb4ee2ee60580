/*
 * Runs the logbook's steps on a fixture that judges readability, once for each value of
 * test::kShades. Each test brings a screen into the state it needs and then names the texts to
 * check there.
 */
#include "app/screens/developer/debug_screen.h"
#include "tests/journeys/logbook/logbook_steps.h"
#include "tests/support/journey/readable.h"

namespace quarn {
namespace {

using LogbookTexts = test::LogbookSteps<test::Readable<>>;

TEST_P(LogbookTexts, ReadOnHeadersAndFlaggedDrives) {
    openLogbook();
    expectReadable({intl("{amount} km von 1000 km", {{"amount", "636"}}), "Doppelt eingetragen",
                    "Unterschrift von Thomas fehlt"});
    app.scrollTo(kInspectedDrive);
    expectReadable({"1. Begleitende Schulung", "1017 km"});
}

TEST_P(LogbookTexts, ReadOnFlaggedDrivesHoveredPressedAndFocused) {
    openLogbook();
    expectReadableInEveryState({"Unterschrift von Thomas fehlt", "Doppelt eingetragen"});
}

TEST_P(LogbookTexts, ReadOnTheBordersSnackBars) {
    openLogbook();
    app.open(DebugScreen{}).waitUntilGone("Loading Border Data...");
    const QRectF map = app.rectOf(intl("Karte"));
    app.tapAt(map.center()).advance(500ms);
    expectReadable({"Dahoam"});
    // 60 in from the corner is still on the map but away from its center, which brings the other
    // text.
    app.tapAt(map.topLeft() + QPointF(60, 60)).advance(500ms);
    expectReadable({"Ned dahoam"});
}

INSTANTIATE_TEST_SUITE_P(, LogbookTexts, test::kShades, test::shadeName);

} // namespace
} // namespace quarn
