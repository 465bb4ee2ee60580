/*
 * Checks the help pages from two sides. The journeys drive the running app: they search, open
 * articles, follow links and look at what the renderer made of the text. The plain tests call the
 * parser of articles and the functions that prepare and split markdown directly, and compare
 * strings.
 */
#include "app/provider/help.h"
#include "app/screens/help/help_article_detail_screen.h"
#include "app/screens/help/markdown_source.h"
#include "tests/support/journey/journey.h"

namespace quarn {
namespace {

using namespace testing;
using HelpJourney = test::Journey;

TEST_F(HelpJourney, FindsAnArticleAndShowsItsTable) {
    // The first search matches nothing and must say so. The second is in capitals and still has to
    // find the article, so the search ignores case.
    app.signIn().tap("Einstellungen").tap("Hilfe").enter("Suchen", "xyzzy");
    app.waitFor("Keine Artikel gefunden").enter("Suchen", "TASTATUR");
    EXPECT_FALSE(app.sees("Erste Schritte"));
    app.tap("Lernen mit der Tastatur").waitFor("Antwort wählen oder abwählen");
    // The headings stand side by side only if the markdown table was laid out as columns.
    EXPECT_GT(app.rectOf("Wirkung").left(), app.rectOf("Taste").right());
}

TEST_F(HelpJourney, ShowsEveryArticleWithoutABrokenPart) {
    app.signIn();
    const auto& config = app.stores().get<HelpStore>().getConfig();
    ASSERT_TRUE(config);
    for (const HelpCategoryConfig& category : *config) {
        for (const HelpArticle& article : category.articles) {
            app.open(HelpArticleDetailScreen{article}).waitFor(article.title);
            // Each of these is what a broken part leaves on the page: a missing link target, a
            // refused widget or medium, a placeholder nobody filled, or a tag shown as plain text.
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

TEST_F(HelpJourney, RendersCardsLinksAndPicturesAsTheirTagsAsk) {
    // Of the four widget tags one gives a card and two give the refusal, which the counts below
    // check. Names respect case, so Grade_Card is refused, while blanks around a name and anything
    // after a comma do no harm.
    const QString text =
        QString("<quarn-widget> grade_card , egal</quarn-widget>\n\n"
                "<quarn-widget>Grade_Card</quarn-widget> und <quarn-widget></quarn-widget>\n\n"
                "<quarn-widget>grade_card\n</quarn-widget>\n\n"
                "![](help:anmelden)\n\n![](help:nirgends)\n\n![](help://TASTATUR.md)\n\n"
                "![Film](assets://assets/clip.MP4?start=1)\n\n"
                "![Schild](%1?align=RIGHT&width=120&clickable=FaLsE)\n\n"
                "![Tafel](%1?v=.mp4)\n")
            .arg("assets://assets/banner/banner_4_stop_police.svg");
    app.signIn().open(HelpArticleDetailScreen{{.id = "probe", .title = "Probe", .content = text}});

    app.waitFor("Probe");
    EXPECT_EQ(app.count("Fortschritt"), 1);
    EXPECT_TRUE(app.sees("Unsupported content type: Grade_Card"));
    EXPECT_EQ(app.count("Unsupported content type:"), 2);
    // The learner is signed in, so the article about signing in exists but is withheld, which
    // reads differently from a target that isn't there at all.
    EXPECT_TRUE(app.sees("Du musst abgemeldet sein um diesen Artikel zu sehen"));
    EXPECT_TRUE(app.sees("Verlinkter Artikel nicht gefunden"));
    EXPECT_TRUE(app.sees("Film"));
    // Options come from the query of the address and their values ignore case: RIGHT puts the sign
    // to the right of the other picture, and FaLsE keeps a tap from enlarging it. Tafel has .mp4
    // only in its query, so it stays a picture that opens.
    EXPECT_EQ(app.rectOf("Schild").width(), 120);
    EXPECT_GT(app.rectOf("Schild").left(), app.rectOf("Tafel").right());
    app.tap("Schild").settle();
    EXPECT_FALSE(app.sees("Bild schließen"));
    app.tap("Tafel").tap("Bild schließen").waitFor("Probe");

    app.scrollTo("Lernen mit der Tastatur").tap("Lernen mit der Tastatur");
    app.waitFor("Antwort wählen oder abwählen").press(Qt::Key_Escape);
    EXPECT_FALSE(app.sees("Probe")) << "the linked article takes the place of the one linking";
}

TEST(HelpArticle, ReadsItsFrontMatterOrFailsOnAWrongType) {
    using enum HelpArticleViewType;
    // Without front matter the title falls back to a default and the text isn't taken over either:
    // content is empty.
    const HelpArticle plain = HelpArticle::parse("plain", "Nur Text");
    EXPECT_EQ(plain.title, "Unbekannter Titel");
    EXPECT_EQ(plain.content, "");
    EXPECT_THAT(plain.views, IsEmpty());

    // Text before the first marker is skipped and the unknown view "alle" is left out. Only the
    // first pair of markers frames the metadata, so the later one stays in the content, whose
    // outer line breaks are trimmed.
    const HelpArticle framed = HelpArticle::parse(
        "framed", "Vorspann\n---\ntitle: Titel\nview: [signed_in, alle]\n---\n\nText\n---\nMehr\n");
    EXPECT_EQ(framed.title, "Titel");
    EXPECT_EQ(framed.description, "");
    EXPECT_EQ(framed.content, "Text\n---\nMehr");
    EXPECT_THAT(framed.views, ElementsAre(signedIn));

    // Metadata that can't be read at all counts as absent, but the text below it is kept.
    const HelpArticle broken = HelpArticle::parse("broken", "---\ntitle: [offen\n---\nText");
    EXPECT_EQ(broken.title, "Unbekannter Titel");
    EXPECT_EQ(broken.content, "Text");

    // Readable metadata of the wrong type throws instead of falling back. An unquoted 2024 is a
    // number and so no title, while the quoted one below is text and passes.
    for (const char* front : {"view: signed_in", "title: [a, b]", "view: [[signed_in]]",
                              "title: 2024", "description: true", "view: [signed_in, 3]"})
        EXPECT_ANY_THROW(HelpArticle::parse("wrong", QString("---\n%1\n---\nText").arg(front)))
            << front;
    EXPECT_EQ(HelpArticle::parse("quoted", "---\ntitle: '2024'\n---\n").title, "2024");
}

TEST(MarkdownSource, DropsNotesAndFillsKnownPlaceholders) {
    // The note's line goes, %days% becomes 3, and both the unknown placeholder and the lone
    // percent sign stay as written.
    const QString text = prepareMarkdown("#ToDo mend\n%days% Tage, %other%, 5 %", {{"days", "3"}});
    EXPECT_EQ(text.trimmed(), "3 Tage, %other%, 5 %");
}

TEST(MarkdownSource, ListsFootnotesAndLeavesCodeAlone) {
    // The brackets of the reference are escaped so that markdown doesn't take [1] for a link. The
    // note itself moves into a numbered list below a rule.
    EXPECT_EQ(prepareMarkdown("Tempo[^a]\n[^a]: StVO", {}), "Tempo\\[1\\]\n\n\n---\n\n1. StVO");
    const QString code = "`<quarn-widget>grade_card</quarn-widget>`";
    EXPECT_EQ(prepareMarkdown(code, {}), code);
}

TEST(MarkdownSource, SplitsAtFirstLevelHeadingsOnly) {
    // Text before the first heading forms a section without one, and the second-level heading
    // stays inside the content of "Eins", which makes three sections.
    const auto sections = splitByHeadings("Vorwort\n# Eins\na\n## Darunter\nb\n# Zwei\nc");
    ASSERT_THAT(sections, SizeIs(3));
    EXPECT_EQ(sections[0].heading, std::nullopt);
    EXPECT_EQ(sections[1].heading, "Eins");
    EXPECT_TRUE(sections[1].content.contains("## Darunter"));
    EXPECT_EQ(sections[2].content.trimmed(), "c");
}

} // namespace
} // namespace quarn
