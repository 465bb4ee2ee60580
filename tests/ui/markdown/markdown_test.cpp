/*
 * Parses small Markdown samples and checks the tree of blocks, then shows such text on a Stage and
 * compares the rectangles its words land in. The list tests follow text that comes after a nested
 * block of a tight item, first in the tree and then on screen. The table tests call the column
 * calculation with bare numbers and then measure tables that are laid out.
 */
#include "tests/support/driver/stage.h"
#include "ui/kit.h"
#include "ui/markdown/markdown_table.h"
#include "ui/markdown/markdown_view.h"

#include <gmock/gmock.h>

namespace quarn::test {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using Kind = MarkdownBlock::Kind;

const QString kStoppingTable = "| Tempo | Reaktionsweg | Bremsweg | Anhalteweg |\n"
                               "|---|---|---|---|\n"
                               "| 30 km/h | 9 m | 9 m | 18 m |\n"
                               "| 100 km/h | 30 m | 100 m | 130 m |\n";

// The width is an upper bound and the alignment pins the view to the left edge at 0, so a text's
// right edge can be compared with the width itself.
Element markdownIn(double width, const QString& text) {
    return Align{Alignment::topLeft,
                 Constrained{.maxWidth = width,
                             .child = MarkdownView{
                                 std::make_shared<const MarkdownBlock>(parseMarkdown(text)),
                                 [](const QString&, const QString&) { return Element(); }}}};
}

/// How wide a text is on one line, in this style.
double naturalWidthOf(const QString& text, const TextStyle& style) {
    Stage stage(Align{Alignment::topLeft, Text{text, style}});
    return stage.rectOf(text).width();
}

TEST(MarkdownTree, KeepsTextAfterABlockOfATightItemAfterIt) {
    const MarkdownBlock document =
        parseMarkdown("- Vorher\n  ```\n  Code\n  ```\n  Nachher\n  weiter\n  > Zitat\n- Zwei\n");
    ASSERT_EQ(document.children.size(), 1);
    const MarkdownBlock& item = document.children[0].children.at(0);
    ASSERT_EQ(item.runs.size(), 1);
    EXPECT_EQ(item.runs[0].text, "Vorher");
    std::vector<Kind> kinds;
    for (const MarkdownBlock& child : item.children)
        kinds.push_back(child.kind);
    EXPECT_THAT(kinds, ElementsAre(Kind::code, Kind::paragraph, Kind::quote));
    // Into how many runs the paragraph is split is left open; joined, they must show the line
    // break as a single space.
    QString after;
    for (const MarkdownRun& run : item.children.at(1).runs)
        after += run.text;
    EXPECT_EQ(after, "Nachher weiter");
}

TEST(MarkdownView, PaintsTheTextOfATightItemInTheOrderWritten) {
    const struct {
        const char* markdown;
        std::vector<QString> texts;
    } cases[]{
        {"- Vorher\n  ```\n  Code\n  ```\n  Nachher\n- Zwei\n",
         {"Vorher", "Code", "Nachher", "Zwei"}},
        {"1. Eins\n   ## Mitte\n   Ende\n", {"Eins", "Mitte", "Ende"}},
        {"- [x] Erledigt\n  ```\n  a\n  ```\n  b\n  ```\n  c\n  ```\n  d\n",
         {"Erledigt", "a", "b", "c", "d"}},
    };
    Stage stage;
    for (const auto& [markdown, texts] : cases) {
        stage.show(markdownIn(400, markdown));
        QStringList shown = stage.texts();
        // Markers are texts of their own on the stage and are taken out, so that the expected
        // lists hold just the words of the items.
        shown.removeAll("•");
        shown.removeAll("1.");
        EXPECT_THAT(shown, ElementsAreArray(texts)) << markdown;
        // Texts are looked up by their content, so none may occur twice within a case.
        for (size_t index = 1; index < texts.size(); ++index)
            EXPECT_GE(stage.rectOf(texts[index]).top(), stage.rectOf(texts[index - 1]).bottom())
                << markdown << ": " << texts[index].toStdString();
    }
}

// In the second case the wish for 400 counts as no more than the room's 300. Beyond their least
// widths the columns then want 20 and 200, and the 140 left over are split in that ratio: 60 +
// 12.7 gives 73, 100 + 127.3 gives 227. Where the wishes fit, the room is shared in proportion to
// them: 300 over 60 and 100 gives 113 and 187, which still add up to 300.
TEST(MarkdownTable, GivesColumnsTheirLongestWordAndSharesTheRestByText) {
    const struct {
        const char* what;
        std::vector<double> least, most;
        double room;
        std::vector<double> widths;
    } cases[]{
        {"all on one line, filled up", {50, 60}, {100, 300}, 800, {200, 600}},
        {"the rest goes where more text is", {60, 100}, {80, 400}, 300, {73, 227}},
        {"no room to wrap", {60, 100}, {60, 100}, 300, {113, 187}},
        {"too narrow: wider than the room", {100, 150}, {300, 150}, 200, {100, 150}},
        {"a word wider than the room breaks", {500, 40}, {500, 90}, 300, {300, 40}},
        {"none takes more than the room", {40, 40}, {kInfinite, 60}, 300, {244, 56}},
        {"no bound", {10, 20}, {30, 40}, kInfinite, {30, 40}},
    };
    for (const auto& [what, least, most, room, widths] : cases)
        EXPECT_EQ(tableColumnWidths(least, most, room), widths) << what;
}

TEST(MarkdownTable, BreaksNoWordWhereTheColumnsCanBeWideEnough) {
    const QStringList words{"Tempo", "Reaktionsweg", "Bremsweg", "Anhalteweg"};
    Stage stage;
    for (const double room : {800.0, 296.0}) {
        stage.show(markdownIn(room, kStoppingTable));
        for (const QString& word : words)
            EXPECT_GE(stage.rectOf(word).width(), naturalWidthOf(word, TextStyle::bodyBold))
                << room << ": " << word.toStdString();
        // These hold a space and could wrap; the height of "9 m" stands for one line.
        for (const QString& word : {"30 m", "100 m", "130 m"})
            EXPECT_EQ(stage.rectOf(word).height(), stage.rectOf("9 m").height()) << room;
        EXPECT_GT(stage.rectOf("Reaktionsweg").width(), stage.rectOf("Tempo").width());
    }
    // The widest text has the widest column when there is room to spare.
    stage.show(markdownIn(800, kStoppingTable));
    EXPECT_GT(stage.rectOf("Reaktionsweg").width(), stage.rectOf("Anhalteweg").width());
    // Twelve lie between the last column's text and the table's edge, so the table fills the whole
    // 800.
    EXPECT_EQ(stage.rectOf("Anhalteweg").right() + 12, 800);

    const QString word = "Straßenverkehrsordnungsnovellierungsentwurfsbegutachtungsfrist";
    // The first word alone is wider than the room: it has to break into several lines and still
    // end 12 short of the edge.
    stage.show(markdownIn(200, "| " + word + " | a |\n|---|---|\n| b | c |\n"));
    EXPECT_LE(stage.rectOf(word).right(), 200 - 12);
    EXPECT_GT(stage.rectOf(word).height(), stage.rectOf("b").height());
}

} // namespace
} // namespace quarn::test
