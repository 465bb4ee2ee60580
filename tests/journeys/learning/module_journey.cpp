/*
 * Drives the signed-in app through the topic list, its sort menu, the page without modules and the
 * question search. Tests that need other data change the backend's answers first. They then tap
 * and press keys, and read the outcome from the texts on the screen or from the accessibility
 * state of the controls.
 */
#include "tests/support/journey/journey.h"

#include <QRegularExpression>

namespace quarn {
namespace {

constexpr char kCatalogs[] = "GET v2/student/question/catalogs";

class ModuleJourney : public test::Journey {
protected:
    /// The number at the start of each text on the screen that ends like this, in reading order.
    QList<int> numbersBefore(const QString& ending) {
        // The ending goes into the pattern as it is, so it may hold regex syntax: " Fragen? - GW"
        // matches both "1 Frage - GW" and "12 Fragen - GW".
        const QRegularExpression pattern("^(\\d+)" + ending + '$');
        QList<int> numbers;
        for (const QString& text : app.texts()) {
            if (const auto match = pattern.match(text); match.hasMatch())
                numbers.append(match.captured(1).toInt());
        }
        return numbers;
    }
    void sortBy(const QString& key, bool ascending) {
        app.tap("Sortierung ändern").tap(key, ascending ? 0 : 1);
    }
};

TEST_F(ModuleJourney, SortsTheTopicsFourWays) {
    // Cuts the second topic down to one question, which gives the sort by question count a known
    // end: 1 must come first ascending and last, at index 4 of five, descending.
    backend.set(kCatalogs, "0/exam_models/0/exam_model_parts/0/topics/1/questions",
                QJsonArray{backend.ask(kCatalogs).json(
                    "0/exam_models/0/exam_model_parts/0/topics/1/questions/1")});
    app.signIn().tap("Themenliste");
    const QList<int> bestFirst = numbersBefore("%");
    ASSERT_EQ(bestFirst.size(), 5);
    // Without different values at the two ends, a list of equal percentages would pass both order
    // checks.
    ASSERT_GT(bestFirst.first(), bestFirst.last());
    EXPECT_TRUE(std::ranges::is_sorted(bestFirst, std::greater()));
    sortBy("Prozent", true);
    EXPECT_TRUE(std::ranges::is_sorted(numbersBefore("%")));

    sortBy("Fragen", true);
    EXPECT_EQ(numbersBefore(" Fragen? - GW").value(0), 1);
    sortBy("Fragen", false);
    EXPECT_EQ(numbersBefore(" Fragen? - GW").value(4), 1);
}

TEST_F(ModuleJourney, TheSortMenuMarksWhatTheArrowsChooseAndGivesTheFocusBack) {
    app.signIn().tap("Themenliste").tap("Sortierung ändern").press(Qt::Key_Down);
    EXPECT_EQ(app.focusedName(), "Fragen Aufsteigend");
    EXPECT_TRUE(app.root().focus().showsFocus());
    app.press(Qt::Key_Return);
    EXPECT_EQ(app.focusedName(), "Sortierung ändern");

    EXPECT_EQ(app.tap("Sortierung ändern").control("Fragen Aufsteigend").selected, true);
    app.press(Qt::Key_Escape).press(Qt::Key_Tab);
    EXPECT_EQ(app.focusedName(), "5 Themen durchsuchen...");
}

TEST_F(ModuleJourney, WithoutAModuleOffersToLookAgain) {
    // Kept so that the modules can be put back before the reload.
    const QJsonValue catalogs = backend.ask(kCatalogs).json("0/exam_models");
    backend.set(kCatalogs, "0/exam_models", QJsonArray());
    app.signIn().waitFor("Keine Prüfungsmodelle").tap("Weiter");
    app.tap("Ziele").waitFor("Keine Module").waitFor("Kontakt zur Fahrschule");
    backend.set(kCatalogs, "0/exam_models", catalogs);
    app.tap("App neuladen").waitFor("Grundwissen");
}

TEST_F(ModuleJourney, TheFilterMenuShowsWhatIsTickedAndKeepsCardsOpen) {
    const QString answer = "Ich halte in jedem Fall an";
    app.signIn().tap("Frage suchen").tap("Hauptfrage 1001").waitFor(answer).tap("Filter ändern");
    EXPECT_EQ(app.control("Schwere Fragen").checked, true);
    app.tap("Schwere Fragen");
    EXPECT_EQ(app.control("Schwere Fragen").checked, false);
    shot("search_filters");
    EXPECT_TRUE(app.press(Qt::Key_Escape).sees(answer));

    // New search text closes the open card, whereas the changed filter above left it open.
    app.enter("durchsuchen...", "1001");
    EXPECT_FALSE(app.sees(answer));
    EXPECT_FALSE(app.control("Zuklappen").enabled);
}

} // namespace
} // namespace quarn
