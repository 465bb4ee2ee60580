#include "tests/journeys/logbook/logbook_steps.h"
#include "tests/support/journey/journey.h"

#include <QApplication>
#include <QWheelEvent>

namespace quarn {
namespace {

using LogbookScrollJourney = test::LogbookSteps<test::Journey>;

// The drive cards carry outlined badges, which the list moves as it glides, with the pointer over
// the cards; the window must show what painting it all afresh would, at every frame.
TEST_F(LogbookScrollJourney, ShowsAtEveryFrameOfAGlideWhatPaintingItAfreshWould) {
    platform.darkMode.set(true);
    app.resize(1280, 720);
    openLogbook();
    const QPointF over(640, 400);
    app.pointerMove(over);
    // Five quick turns of the wheel, then three slow ones.
    for (const auto& [turns, pause] : {std::pair{5, 16ms}, std::pair{3, 400ms}}) {
        for (int turn = 0; turn < turns; ++turn) {
            QWheelEvent notch(over, app.root().mapToGlobal(over), {},
                              {0, -QWheelEvent::DefaultDeltasPerStep}, {}, {}, Qt::NoScrollPhase,
                              false);
            QApplication::sendEvent(&app.root(), &notch);
            for (Milliseconds waited = 0ms; waited < pause; waited += 16ms) {
                app.advance(16ms);
                ASSERT_EQ(app.differingPixels(), 0) << turns << " turns, at turn " << turn;
            }
        }
        app.settle();
        ASSERT_EQ(app.differingPixels(), 0) << turns << " turns, settled";
    }
}

} // namespace
} // namespace quarn
