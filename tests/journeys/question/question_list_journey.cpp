#include "app/learning/question_calculator.h"
#include "app/provider/api_provider.h"
#include "app/screens/question/overview/question_overview_screen.h"
#include "tests/support/journey/journey.h"
#include "tests/support/waiting.h"
#include "ui/pictures/picture_loader.h"

#include <QApplication>
#include <QWheelEvent>

namespace quarn {
namespace {

using QuestionListJourney = test::Journey;

// The list moves the window's pixels as it glides; the window must show what painting it all
// afresh would, at every frame, also while a card unfolds and the pointer moves over cards.
TEST_F(QuestionListJourney, ShowsAtEveryFrameOfAGlideWhatPaintingItAfreshWould) {
    app.signIn();
    app.open(QuestionOverviewScreen{.title = "Fragen",
                                    .questions = app.api().questionCalculator().allQuestions()});
    const QPointF middle = app.root().rect().center();
    app.pointerMove(middle);
    for (const int steps : {2, 4, -1, 3}) {
        QWheelEvent notch(middle, app.root().mapToGlobal(middle), {},
                          {0, -steps * QWheelEvent::DefaultDeltasPerStep}, {}, {},
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(&app.root(), &notch);
        for (int frame = 0; frame < 14; ++frame) {
            if (steps == 4 && frame == 3)
                app.tapAt(middle);
            app.advance(16ms);
            // A picture that arrives between the two would be in one of them only.
            ASSERT_TRUE(test::waitUntil([] { return !PictureLoader::instance().isBusy(); }));
            ASSERT_EQ(app.differingPixels(), 0) << steps << " steps, frame " << frame;
        }
    }
}

} // namespace
} // namespace quarn
