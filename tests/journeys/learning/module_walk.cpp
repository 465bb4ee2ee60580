/*
 * Walks through the module, search, goal and resource pages and takes a named shot at each stop,
 * with no expectations of its own beyond finding the awaited texts. Every test signs in anew, and
 * the order of its taps decides what the next shot shows.
 */
#include "tests/support/journey/walk.h"

namespace quarn {
namespace {

using ModuleWalk = test::Walk;

TEST_F(ModuleWalk, ModuleAndTopics) {
    app.signIn().waitFor(intl("Fortschritt"));
    shot("module");
    app.scrollTo(intl("Üben")).tap(intl("Sortierung ändern"));
    shot("module_topics");
    app.press(Qt::Key_Down);
    shot("module_topics_by_keys");
    app.press(Qt::Key_Escape).tap(intl("Themenliste"));
    shot("topics_page");
}

TEST_F(ModuleWalk, SearchAndGoal) {
    app.signIn().tap(intl("Frage suchen")).tap("1001");
    shot("search");
    app.tap(intl("Ziele"));
    shot("goal");
    app.tap(intl("Gegebene Antworten")).wheel({600, 300}, 20);
    shot("goal_cards");
    app.tap(intl("Lernziel setzen"));
    shot("goal_settings");
}

TEST_F(ModuleWalk, Resources) {
    app.signIn().scrollTo("Übungsblätter");
    shot("resources");
    app.tap("Der Anhalteweg");
    shot("resource_sections");
    app.tap("Die Faustformeln");
    shot("resource_table");
    // Escape leaves the table, so that the next section can be tapped.
    app.press(Qt::Key_Escape).tap("Bei Regen und Schnee");
    shot("resource_text");
    app.tap("Eine Bremsung").waitFor("0:01 /");
    shot("resource_video");
}

TEST_F(ModuleWalk, ResourceFiles) {
    app.signIn().scrollTo("Übungsblätter").tap("Übungsblätter").waitFor("Vorrang.pdf");
    shot("resource_files");
}

TEST_F(ModuleWalk, AllPassed) {
    // Both models get their date before sign-in, and the goal page then shows the text awaited
    // below.
    for (const char* model : {"0/exam_models/0/done_since", "0/exam_models/1/done_since"})
        backend.set("GET v2/student/question/catalogs", model, "2025-03-01");
    app.signIn().tap(intl("Ziele")).waitFor(intl("Theorie bestanden 🎉"));
    shot("all_passed");
}

} // namespace
} // namespace quarn
