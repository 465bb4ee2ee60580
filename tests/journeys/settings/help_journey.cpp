#include "app/provider/help.h"
#include "app/screens/help/help_article_detail_screen.h"
#include "app/screens/help/markdown_source.h"
#include "tests/support/journey/journey.h"

namespace quarn {
namespace {

using namespace testing;
using HelpJourney = test::Journey;

TEST_F(HelpJourney, FindsAnArticleAndShowsItsTable) {
    app.signIn().tap("Einstellungen").tap("Hilfe").enter("Suchen", "xyzzy");
    app.waitFor("Keine Artikel gefunden").enter("Suchen", "TASTATUR");
    EXPECT_FALSE(app.sees("Erste Schritte"));
    app.tap("Lernen mit der Tastatur").waitFor("Antwort wählen oder abwählen");
    EXPECT_GT(app.rectOf("Wirkung").left(), app.rectOf("Taste").right());
}

TEST_F(HelpJourney, ShowsEveryArticleWithoutABrokenPart) {
    app.signIn();
    const auto& config = app.stores().get<HelpStore>().getConfig();
    ASSERT_TRUE(config);
    for (const HelpCategoryConfig& category : *config) {
        for (const HelpArticle& article : category.articles) {
            app.open(HelpArticleDetailScreen{article}).waitFor(article.title);
            for (const char* trouble : {"nicht gefunden", "Unsupported", "%learning", "<quarn"})
                EXPECT_FALSE(app.sees(trouble)) << article.id.toStdString() << ": " << trouble;
            app.press(Qt::Key_Escape);
        }
    }
}

TEST_F(HelpJourney, OffersAVisitorOnlyWhatAVisitorCanUse) {
    app.start().tap("Hilfe").waitFor("Erste Schritte");
    EXPECT_FALSE(app.sees("Lernen mit der Tastatur"));
}

TEST(MarkdownSource, DropsNotesAndFillsKnownPlaceholders) {
    const QString text = prepareMarkdown("#ToDo mend\n%days% Tage, %other%, 5 %", {{"days", "3"}});
    EXPECT_EQ(text.trimmed(), "3 Tage, %other%, 5 %");
}

TEST(MarkdownSource, ListsFootnotesAndLeavesCodeAlone) {
    EXPECT_EQ(prepareMarkdown("Tempo[^a]\n[^a]: StVO", {}), "Tempo\\[1\\]\n\n\n---\n\n1. StVO");
    const QString code = "`<quarn-widget>grade_card</quarn-widget>`";
    EXPECT_EQ(prepareMarkdown(code, {}), code);
}

TEST(MarkdownSource, SplitsAtFirstLevelHeadingsOnly) {
    const auto sections = splitByHeadings("Vorwort\n# Eins\na\n## Darunter\nb\n# Zwei\nc");
    ASSERT_THAT(sections, SizeIs(3));
    EXPECT_EQ(sections[0].heading, std::nullopt);
    EXPECT_EQ(sections[1].heading, "Eins");
    EXPECT_TRUE(sections[1].content.contains("## Darunter"));
    EXPECT_EQ(sections[2].content.trimmed(), "c");
}

} // namespace
} // namespace quarn
