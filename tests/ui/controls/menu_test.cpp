/*
 * Opens a menu by mouse, moves through it by arrow key and compares pictures of one item to see
 * that the focus becomes visible.
 */
#include "tests/support/driver/stage.h"
#include "ui/controls/menu.h"
#include "ui/kit.h"

#include <gtest/gtest.h>

namespace quarn {
namespace {

using test::Stage;

struct Menus : testing::Test {
    MenuItem item(const QString& label) {
        return {.label = label, .onTap = [this, label] { chosen << label; }};
    }

    QStringList chosen;
};

TEST_F(Menus, MarkTheItemThatTheArrowsMoveToInAMenuOpenedByTheMouse) {
    Stage stage(Center{MenuButton{.tooltip = "Sortierung ändern",
                                  .items = {item("Name"), item("Prozent"), item("Fragen")}}});
    stage.tap("Sortierung ändern");
    // Taken once and used for both pictures, so that they show the same spot and differ by the
    // mark alone.
    const QRect second = stage.rectOf("Prozent").toRect();
    const QImage unmarked = stage.screenshot().copy(second);
    stage.press(Qt::Key_Down);
    EXPECT_EQ(stage.focusedName(), "Prozent");
    EXPECT_NE(stage.screenshot().copy(second), unmarked);

    stage.press(Qt::Key_Return);
    EXPECT_EQ(chosen, QStringList{"Prozent"});
}

} // namespace
} // namespace quarn
