/*
 * Takes shots of the settings menu, of each page behind it and of the help, with no expectations
 * of its own. The pages are visited from a table that pairs the entry to tap with the name of its
 * shot.
 */
#include "app/provider/help.h"
#include "app/screens/help/help_article_detail_screen.h"
#include "intl_extractor/intl.h"
#include "tests/support/journey/walk.h"
#include "ui/controls/menu.h"

namespace quarn {
namespace {

using SettingsWalk = test::Walk;

TEST_F(SettingsWalk, Menu) {
    app.signIn().tap(intl("Einstellungen"));
    shot("menu");
    app.press(Qt::Key_End);
    shot("menu_end");
    app.press(Qt::Key_Home);
    const std::pair<QString, const char*> pages[] = {
        {"Lena Moser", "profile"},           {intl("Design"), "design"},
        {intl("Sprache"), "language"},       {intl("Benachrichtigungen"), "notifications"},
        {intl("Prüfungsfragen"), "catalog"}, {intl("Feedback"), "feedback"},
    };
    for (const auto& [entry, name] : pages) {
        app.tap(entry);
        shot(name);
        // Leaves the page again, since the next entry can only be tapped in the menu.
        app.press(Qt::Key_Escape);
    }
}

TEST_F(SettingsWalk, Help) {
    app.signIn().tap(intl("Einstellungen")).tap(intl("Hilfe"));
    shot("help");
    app.open(HelpArticleDetailScreen{*app.stores().get<HelpStore>().findArticle("faecher")});
    shot("help_article");
}

} // namespace
} // namespace quarn
