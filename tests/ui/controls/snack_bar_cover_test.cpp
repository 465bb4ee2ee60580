#include "tests/support/driver/stage.h"
#include "ui/controls/buttons.h"
#include "ui/controls/dialog.h"
#include "ui/controls/list_tile.h"
#include "ui/controls/menu.h"
#include "ui/controls/snack_bar.h"
#include "ui/input/focus_manager.h"
#include "ui/kit.h"
#include "ui/overlay/overlay.h"
#include "ui/scroll/scroll_node.h"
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
        // As high as the kit lets a bar be, with text left to scroll.
        EXPECT_GE(covers.front().height(), kMostOfWindowForBars * 350 - 0.5);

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

/// The node of the bar that tells screen readers what it says.
const Node* alertOf(Stage& stage) {
    const Node* alert = nullptr;
    stage.root().topNode().visitReachable([&alert](Node& node) {
        if (const auto described = node.accessibility();
            described && described->role == Role::alert)
            alert = &node;
        return !alert;
    });
    return alert;
}

/// Its text's view, which scrolls within it.
ScrollNode* textViewOf(const Node& alert) {
    ScrollNode* view = nullptr;
    const_cast<Node&>(alert).visitReachable([&view](Node& node) {
        view = view ? view : dynamic_cast<ScrollNode*>(&node);
        return !view;
    });
    return view;
}

TEST(SnackBar, TakesAtMostItsShareOfTheWindowAndItsTextScrollsWithinIt) {
    // The news of the storage bar several times over, more than a large window's share holds.
    const QString news = QStringList(4, kLongNews).join("\n\n");
    const struct {
        QSize window;
        double most;
    } cases[]{
        {{400, 350}, kMostOfWindowForBars * 350},
        {{1280, 720}, kMostOfWindowForBars * 720},
        // Below the smallest window the screens are made for, still a line and its action.
        {{400, 250}, kLeastBarHeight},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.window.height());
        int done = 0;
        Stage stage(settingsPage(done), each.window);
        showSnackBar(stage.context(), {.kind = MessageKind::failure,
                                       .content = Wording::fixed(news),
                                       .actionLabel = "Verstanden",
                                       .duration = SnackBar::untilClosed,
                                       .width = 600});
        stage.waitFor("Verstanden");
        const std::vector<QRectF> covers = coversOf(stage);
        ASSERT_EQ(covers.size(), 1U);
        EXPECT_LE(covers.front().height(), each.most + 0.5);
        EXPECT_EQ(covers.front().bottom(), each.window.height());

        // Screen readers get all of it, though only a part shows.
        const Node* alert = alertOf(stage);
        ASSERT_NE(alert, nullptr);
        EXPECT_EQ(alert->accessibility()->name, news);
        ScrollNode* text = textViewOf(*alert);
        ASSERT_NE(text, nullptr);
        ASSERT_GT(text->metrics().maxOffset, 0) << "the text is cut short, and scrolls";
        // At least a line of it shows.
        EXPECT_GE(text->metrics().viewport, 20);

        // Its action is whole in view, and Tab reaches it.
        const Node& action = stage.find("Verstanden");
        EXPECT_EQ(action.visibleRectInWindow(), action.rectInWindow());
        for (int step = 0; step < 12 && stage.focusedName() != "Verstanden"; ++step)
            stage.press(Qt::Key_Tab);
        ASSERT_EQ(stage.focusedName(), "Verstanden");

        // From there the keys scroll the text, and the action keeps the focus.
        stage.press(Qt::Key_Down);
        EXPECT_GT(text->metrics().offset, 0);
        stage.press(Qt::Key_End);
        EXPECT_EQ(text->metrics().offset, text->metrics().maxOffset);
        stage.press(Qt::Key_Home);
        EXPECT_EQ(text->metrics().offset, 0);
        EXPECT_EQ(stage.focusedName(), "Verstanden");
        // And the wheel over it.
        stage.wheel(text->rectInWindow().center(), 3);
        EXPECT_GT(text->metrics().offset, 0);

        stage.tap("Verstanden").waitUntilGone("Verstanden");
    }
}

TEST(SnackBar, LeavesThePageItsArrowsWhileTheFocusIsThere) {
    int done = 0;
    Stage stage(settingsPage(done), {400, 350});
    showSnackBar(stage.context(), {.kind = MessageKind::failure,
                                   .content = Wording::fixed(kLongNews + "\n\n" + kLongNews),
                                   .actionLabel = "Verstanden",
                                   .duration = SnackBar::untilClosed});
    stage.waitFor("Verstanden");
    ScrollNode* text = textViewOf(*alertOf(stage));
    ASSERT_NE(text, nullptr);
    ASSERT_GT(text->metrics().maxOffset, 0);
    // Nothing focused: the page's list is what the arrows scroll.
    stage.press(Qt::Key_Down);
    EXPECT_EQ(text->metrics().offset, 0);
}

/// The close question of the application, as it is asked while a bar shows.
Element closeQuestion(int& closed) {
    return AlertDialog{
        .kind = MessageKind::question,
        .icon = Icons::logout,
        .title = Text{"App schließen"},
        .content = Text{"Möchtest du die App wirklich schließen?"},
        .actions = {DefaultFocus{TextButton{.label = "Abbrechen", .onTap = [] {}}},
                    TextButton{.label = "Schließen", .onTap = [&closed] { ++closed; }}}};
}

TEST(SnackBar, ADialogLiesOverItsBandAndDimsIt) {
    Stage stage(Text{"Seite"}, {400, 350});
    int closed = 0;
    showSnackBar(stage.context(), {.kind = MessageKind::failure,
                                   .content = Wording::fixed(kLongNews),
                                   .actionLabel = "Verstanden",
                                   .duration = SnackBar::untilClosed});
    stage.waitFor("Verstanden");
    const QRectF band = coversOf(stage).front();
    const QPoint inBand = band.center().toPoint() + QPoint(0, int(band.height() / 2) - 4);
    const QRgb undimmed = stage.screenshot().pixel(inBand);

    showDialog(stage.context(), closeQuestion(closed));
    stage.waitFor("Schließen");
    // The whole window is the dialog's: its title, text and both answers show whole, and it
    // opens on its safe choice.
    for (const QString& part :
         {"App schließen", "Möchtest du die App wirklich schließen?", "Abbrechen", "Schließen"}) {
        SCOPED_TRACE(part.toStdString());
        const Node& node = stage.find(part);
        EXPECT_FALSE(node.rectInWindow().isEmpty());
        EXPECT_EQ(node.visibleRectInWindow(), node.rectInWindow());
    }
    EXPECT_EQ(stage.focusedName(), "Abbrechen");
    // Laid out in the whole window, not in what the bar leaves: the icon of a tall dialog
    // stays out as ever, and the dialog reaches into the band.
    const QRectF question = stage.rectOf("App schließen");
    EXPECT_GT(stage.rectOf("Schließen").bottom() - question.top(), 98);
    // Beneath the dialog the bar is dimmed, and out of reach of pointer, Tab and screen readers.
    EXPECT_LT(qGray(stage.screenshot().pixel(inBand)), qGray(undimmed));
    EXPECT_TRUE(coversOf(stage).empty());
    EXPECT_FALSE(stage.sees("Verstanden"));
    for (int step = 0; step < 4; ++step)
        EXPECT_NE(stage.press(Qt::Key_Tab).focusedName(), "Verstanden");
    stage.tapAt(inBand);
    stage.waitUntilGone("Schließen");
    EXPECT_EQ(closed, 0);
    // Once it has gone, the bar is there again as before.
    EXPECT_EQ(qGray(stage.screenshot().pixel(inBand)), qGray(undimmed));
    EXPECT_EQ(coversOf(stage).front(), band);
    stage.tap("Verstanden").waitUntilGone("Verstanden");

    // Escape closes it too, and Enter answers it.
    showSnackBar(stage.context(), {.kind = MessageKind::failure,
                                   .content = Wording::fixed(kLongNews),
                                   .actionLabel = "Verstanden",
                                   .duration = SnackBar::untilClosed});
    stage.waitFor("Verstanden");
    showDialog(stage.context(), closeQuestion(closed));
    stage.waitFor("Schließen").press(Qt::Key_Escape).waitUntilGone("Schließen");
    showDialog(stage.context(), closeQuestion(closed));
    stage.waitFor("Schließen").press(Qt::Key_Tab).press(Qt::Key_Return);
    EXPECT_EQ(closed, 1);
}

TEST(SnackBar, AMenuKeepsToTheRoomAboveItsBand) {
    Stage stage(Align{Alignment::bottomCenter, Builder{[](Context& context) {
                          return TextButton{.label = "Menü", .onTap = [&context] {
                                                showMenu(context,
                                                         {.items = {
                                                              {.label = "Eins", .onTap = [] {}},
                                                              {.label = "Zwei", .onTap = [] {}},
                                                              {.label = "Drei", .onTap = [] {}},
                                                          }});
                                            }};
                      }}},
                {400, 350});
    showSnackBar(stage.context(), {.kind = MessageKind::failure,
                                   .content = Wording::fixed(kLongNews),
                                   .actionLabel = "Verstanden",
                                   .duration = SnackBar::untilClosed});
    stage.waitFor("Verstanden");
    const QRectF band = coversOf(stage).front();
    stage.tap("Menü").waitFor("Drei");
    for (const QString& item : {"Eins", "Zwei", "Drei"})
        EXPECT_LE(stage.rectOf(item).bottom(), band.top()) << item.toStdString();
}

} // namespace
} // namespace quarn
