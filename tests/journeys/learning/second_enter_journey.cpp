#include "tests/support/journey/journey.h"

namespace quarn {
namespace {

using SecondEnterJourney = test::Journey;

// "Jetzt 20 Fragen üben" pressed twice by Enter without a module to practise: the second press
// does not dismiss what the first one brought.
TEST_F(SecondEnterJourney, KeepsTheRefusalToPractiseWithoutModules) {
    for (const char* setting : {"0", "1"}) {
        backend.set("GET v2/student",
                    QString("goal/exam_model_settings/%1/currently_studying").arg(setting), false);
    }
    app.signIn().tap("Ziele").waitFor("kein aktives Ziel");
    for (int tab = 0; tab < 40 && app.focusedName() != "Jetzt 20 Fragen üben"; ++tab)
        app.press(Qt::Key_Tab);
    ASSERT_EQ(app.focusedName(), "Jetzt 20 Fragen üben");
    app.press(Qt::Key_Return).waitFor("Keine Prüfungsmodelle ausgewählt");
    app.advance(100ms).press(Qt::Key_Return).settle();
    EXPECT_TRUE(app.sees("Keine Prüfungsmodelle ausgewählt"));
    app.advance(500ms).press(Qt::Key_Return).waitUntilGone("Keine Prüfungsmodelle ausgewählt");
}

} // namespace
} // namespace quarn
