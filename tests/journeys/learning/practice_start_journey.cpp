/*
 * Opens practice runs from the search, a topic, the module, the goal page and a result, and
 * compares the questions that each run was given. They are read from the description of the open
 * question screen. The helper that reads them also ends the run, so a test can go on from the page
 * to which the app returns.
 */
#include "app/models/records/transfer.h"
#include "app/screens/question/question_screen.h"
#include "tests/support/journey/journey.h"

namespace quarn {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::SizeIs;
using testing::UnorderedElementsAreArray;

constexpr char kReadReminders[] = "PATCH v2/student/notifications/learn_reminder/read";

/// The ways into a practice run, judged by the questions that it is given.
class PracticeStartJourney : public test::Journey {
protected:
    /// One value for each question of the run that has just opened. Leaves the run.
    QList<qint64> run(qint64 V2Question::* field = &V2Question::number) {
        QList<qint64> values;
        // The values are copied while the screen is open, since leaving the run below takes it
        // away.
        for (const auto& question : openScreen().questions)
            values.append((*question).*field);
        app.waitForAnswers().press(Qt::Key_Escape).tap("Beenden");
        return values;
    }

    /// A practice run tells the backend none of its questions beforehand.
    const QuestionScreen& openScreen() {
        const Node* node = &app.find("Überspringen");
        // Climbs from the skip button to the nearest ancestor made from a QuestionScreen. The
        // matching type is what makes the cast below valid.
        while (node && node->element().type() != Element(QuestionScreen{}).type())
            node = node->parentNode();
        if (!node)
            throw test::DriverError("No run is open.");
        return *static_cast<const QuestionScreen*>(node->element().description());
    }

    static qsizetype stretchesOf(QList<qint64> values) {
        // unique moves one value of each block of equal neighbours to the front, so the distance
        // is the number of blocks: 7, 7, 9, 7 gives 3. The list is taken by value because unique
        // rewrites it.
        return std::ranges::unique(values).begin() - values.begin();
    }
};

TEST_F(PracticeStartJourney, RunsTheListedQuestionsInTheChosenOrder) {
    app.signIn().tap("Frage suchen").tap("Sortierung ändern").tap("Fragennummer", 0);
    app.enter("durchsuchen...", "GW - Hauptfrage 100").tap("Üben");
    EXPECT_THAT(run(), ElementsAre(1009, 1007, 1005, 1003, 1001));
}

TEST_F(PracticeStartJourney, MixesQuestionsOrWholeTopics) {
    app.signIn()
        .tap("Frage suchen")
        .scrollTo("Üben")
        .longPress("Üben")
        .tap("Dargestellte Reihenfolge");
    const QList<qint64> inOrder = run();
    EXPECT_TRUE(std::ranges::is_sorted(inOrder));

    app.tap("Frage suchen").scrollTo("Üben").longPress("Üben").tap("Fragen zufällig mischen");
    const QList<qint64> mixed = run();
    EXPECT_NE(mixed, inOrder);
    EXPECT_THAT(mixed, UnorderedElementsAreArray(inOrder));

    app.tap("Frage suchen").scrollTo("Üben").longPress("Üben").tap("Themen zufällig mischen");
    // Nine blocks show that topics move as a whole; mixing single questions would scatter them.
    EXPECT_EQ(stretchesOf(run(&V2Question::topicID)), 9);

    app.tap("Frage suchen").enter("durchsuchen...", "1001").longPress("Üben");
    EXPECT_FALSE(app.waitFor("Fragen zufällig mischen").sees("Themen zufällig mischen"));
}

TEST_F(PracticeStartJourney, RunsOneTopicOrAllOfAModule) {
    app.signIn().longPress("Vorrang und Kreuzungen");
    EXPECT_THAT(run(&V2Question::topicID), testing::AllOf(SizeIs(14), Each(102)));
    app.tap("Grundwissen").tap("Üben");
    EXPECT_EQ(stretchesOf(run(&V2Question::topicID)), 1);
    app.tap("Grundwissen").longPress("Üben");
    EXPECT_EQ(stretchesOf(run(&V2Question::topicID)), 5);
}

TEST_F(PracticeStartJourney, RecommendsTheChosenDifficultyAndClearsTheReminder) {
    // The last difficulty cannot be deselected.
    app.signIn().tap("Ziele").tap("Mittel").tap("Schwer").tap("Jetzt 20 Fragen üben");
    backend.await(kReadReminders);
    // Deselecting the medium difficulty leaves 3 alone, and the tap on the hard one then has no
    // effect.
    EXPECT_THAT(run(&V2Question::difficultyID), testing::AllOf(SizeIs(20), Each(3)));
}

TEST_F(PracticeStartJourney, RecommendsFromAResultWithoutClearingTheReminder) {
    app.signIn().tap("Üben");
    run();
    app.waitFor("Resultat").tap("Jetzt 10 Fragen üben");
    EXPECT_THAT(run(), SizeIs(10));
    EXPECT_THAT(backend.received(kReadReminders), testing::IsEmpty());
}

} // namespace
} // namespace quarn
