#include "tests/support/driver/stage.h"
#include "ui/kit.h"
#include "ui/markdown/markdown_view.h"

#include <gmock/gmock.h>

namespace quarn::test {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using Kind = MarkdownBlock::Kind;

Element markdownIn(double width, const QString& text) {
    return Align{Alignment::topLeft,
                 Constrained{.maxWidth = width,
                             .child = MarkdownView{
                                 std::make_shared<const MarkdownBlock>(parseMarkdown(text)),
                                 [](const QString&, const QString&) { return Element(); }}}};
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
        shown.removeAll("•");
        shown.removeAll("1.");
        EXPECT_THAT(shown, ElementsAreArray(texts)) << markdown;
        for (size_t index = 1; index < texts.size(); ++index)
            EXPECT_GE(stage.rectOf(texts[index]).top(), stage.rectOf(texts[index - 1]).bottom())
                << markdown << ": " << texts[index].toStdString();
    }
}

} // namespace
} // namespace quarn::test
