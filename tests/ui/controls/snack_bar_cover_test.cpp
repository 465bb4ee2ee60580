#include "tests/support/driver/stage.h"
#include "ui/controls/buttons.h"
#include "ui/controls/dialog.h"
#include "ui/controls/list_tile.h"
#include "ui/controls/snack_bar.h"
#include "ui/input/focus_manager.h"
#include "ui/kit.h"
#include "ui/tree/root_widget.h"

#include <gtest/gtest.h>

namespace quarn {
namespace {

using test::Stage;

/// Long enough to take more than a third of a small window.
const QString kLongNews =
    "Deine Einstellungen können auf diesem Computer gerade nicht gespeichert werden. Sie gelten, "
    "bis du die App schließt, und werden gespeichert, sobald der Computer sie wieder annimmt.";

/// Where whatever covers the pages lies, found as a screen reader's tree finds covers: by the
/// kit's own mark, whatever the bar is made of.
std::vector<QRectF> coversOf(Stage& stage) {
    std::vector<QRectF> covers;
    stage.root().topNode().visitReachable([&covers](Node& node) {
        if (node.covers() && !node.clippedRectInWindow().isEmpty())
            covers.push_back(node.clippedRectInWindow());
        return true;
    });
    return covers;
}

/// Whether `rect` shares more than a seam with any of `covers`.
bool liesUnder(const QRectF& rect, const std::vector<QRectF>& covers) {
    return std::ranges::any_of(covers, [&rect](const QRectF& cover) {
        const QRectF shared = rect & cover;
        return shared.width() >= 1 && shared.height() >= 1;
    });
}

/// A settings page of its own: rows that scroll, and a button fixed below them, as a
/// dialog's "Fertig" is.
Element settingsPage(int& done) {
    const auto row = [](int index) {
        return ListTile{.title = QString("Zeile %1").arg(index), .onTap = [] {}};
    };
    return Column{
        Expanded{ScrollView{.child = Column{times(6, row)}}},
        Padding{8, FilledButton{.label = "Fertig", .onTap = [&done] { ++done; }}},
    };
}

TEST(SnackBar, NothingOfThePageLiesBeneathItAndTabShowsEachControlClearOfIt) {
    int done = 0;
    for (const bool lasting : {true, false}) {
        SCOPED_TRACE(lasting ? "a bar shown until closed" : "a bar that goes by itself");
        Stage stage(settingsPage(done), {400, 350});
        // The focus on the last row, which a bar at the bottom would lie over.
        stage.press(Qt::Key_Tab);
        for (int step = 0; step < 5; ++step)
            stage.press(Qt::Key_Tab);
        ASSERT_EQ(stage.focusedName(), "Zeile 5");
        showSnackBar(stage.context(), {.kind = MessageKind::failure,
                                       .content = Wording::fixed(kLongNews),
                                       .actionLabel = "Verstanden",
                                       .duration = lasting ? SnackBar::untilClosed
                                                           : std::chrono::milliseconds(10min)});
        stage.waitFor("Verstanden");
        const std::vector<QRectF> covers = coversOf(stage);
        ASSERT_FALSE(covers.empty()) << "the bar is a cover";
        EXPECT_GT(covers.front().height(), 350 / 3.0);

        // The focus stays where it was, in view and clear of the bar.
        EXPECT_EQ(stage.focusedName(), "Zeile 5");
        const Node* focused = stage.root().focus().focused();
        EXPECT_FALSE(liesUnder(focused->rectInWindow(), covers));
        EXPECT_EQ(focused->visibleRectInWindow(), focused->rectInWindow());

        // The fixed button too, and it acts.
        EXPECT_FALSE(liesUnder(stage.rectOf("Fertig"), covers));
        stage.tap("Fertig");
        EXPECT_EQ(done, lasting ? 1 : 2);

        // Every control that Tab reaches, either way, all of it in view and clear of the bar.
        QStringList reached;
        for (const QKeyCombination key :
             {QKeyCombination(Qt::Key_Tab), Qt::SHIFT | Qt::Key_Backtab}) {
            for (int step = 0; step < 9; ++step) {
                stage.press(key);
                const Node* now = stage.root().focus().focused();
                ASSERT_NE(now, nullptr);
                reached.append(stage.focusedName());
                SCOPED_TRACE(stage.focusedName().toStdString());
                if (stage.focusedName() == "Verstanden")
                    continue;
                EXPECT_FALSE(liesUnder(now->rectInWindow(), coversOf(stage)));
                EXPECT_EQ(now->visibleRectInWindow(), now->rectInWindow());
            }
        }
        reached.removeDuplicates();
        EXPECT_EQ(reached.size(), 8) << reached.join(", ").toStdString();

        // Once it has gone, the page has the whole window again.
        if (lasting)
            stage.tap("Verstanden");
        else
            stage.advance(11min);
        stage.waitUntilGone("Verstanden");
        EXPECT_TRUE(coversOf(stage).empty());
        EXPECT_GT(stage.rectOf("Fertig").bottom(), 350 - 24);
    }
}

TEST(SnackBar, ADialogLiesClearOfIt) {
    Stage stage(Text{"Seite"}, {400, 350});
    int done = 0;
    showSnackBar(stage.context(), {.kind = MessageKind::failure,
                                   .content = Wording::fixed(kLongNews),
                                   .actionLabel = "Verstanden",
                                   .duration = SnackBar::untilClosed});
    stage.waitFor("Verstanden");
    showDialog(
        stage.context(),
        AlertDialog{.kind = MessageKind::question,
                    .title = Text{"Fragen"},
                    .content = Column{times(8,
                                            [](int index) {
                                                return ListTile{
                                                    .title = QString("Katalog %1").arg(index),
                                                    .onTap = [] {}};
                                            })},
                    .actions = {TextButton{.label = "Fertig", .onTap = [&done] { ++done; }}}});
    stage.waitFor("Fertig");
    const std::vector<QRectF> covers = coversOf(stage);
    ASSERT_FALSE(covers.empty());
    EXPECT_FALSE(liesUnder(stage.rectOf("Fertig"), covers));
    stage.tap("Fertig");
    EXPECT_EQ(done, 1);
}

} // namespace
} // namespace quarn
