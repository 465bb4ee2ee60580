/*
 * Sends pointer and keyboard input to small pages and checks which control receives it. Controls
 * made with note() append their name to the fixture's log, so one comparison at the end proves
 * both what fired and in which order, and also that nothing else did. Other tests read field
 * values, tooltips, the clipboard or pixels instead.
 */
#include "tests/ui/kit/parts.h"

#include <QClipboard>
#include <QGuiApplication>

namespace quarn::test {
namespace {

using testing::ElementsAre;

struct Input : testing::Test {
    // The callback writes through the fixture, which outlives the stages made inside the test
    // bodies.
    Callback note(const QString& what) {
        return [this, what] { log << what; };
    }

    QStringList log;
};

TEST_F(Input, OnlyTheInnermostControlIsPressedAndOnlyIfLetGoOnIt) {
    Stage stage(Center{Pressable{.onTap = note("card"),
                                 .onLongPress = note("hold"),
                                 .child = Row{Text{"title"}, button("inner", note("inner"))}}});
    stage.tap("inner").tap("title").longPress("title");
    // Pressed on the inner button but let go elsewhere, this adds nothing to the log. The second
    // "hold" comes from the right click that follows.
    stage.pointerDown(stage.rectOf("inner").center()).pointerMove({5, 5}).pointerUp();
    stage.tapAt(stage.rectOf("title").center(), Qt::RightButton);
    EXPECT_THAT(log, ElementsAre("inner", "card", "hold", "hold"));
}

TEST_F(Input, TabSkipsWhatIsDisabledAndScrollsToTheFocus) {
    Stage stage(ScrollView{.child = Column{button("first", note("first")), button("off", {}),
                                           field("Name"), Gap{900}, button("last", note("last"))}});
    // Space presses the button but is typed as text in the field, hence "a b". The second Tab
    // passes over "off", which has no callback.
    stage.press(Qt::Key_Tab).press(Qt::Key_Space).press(Qt::Key_Tab).type("a b");
    stage.press(Qt::Key_Tab).press(Qt::Key_Enter);
    EXPECT_THAT(log, ElementsAre("first", "last"));
    EXPECT_LE(stage.rectOf("last").bottom(), 600);
    EXPECT_EQ(stage.press(Qt::SHIFT | Qt::Key_Backtab).focusedName(), "Name");
    EXPECT_EQ(stage.control("Name").value, "a b");
}

TEST_F(Input, ShortcutsYieldToAFieldAndToADialog) {
    Stage stage(
        Shortcuts{{{Qt::Key_A, note("a")}, {Qt::Key_F5, note("f5")}}, Column{field("Name")}});
    // Only the plain A matches; with Ctrl it is a different shortcut. Once the field has the
    // focus, A no longer reaches the shortcut while F5 still does, until the dialog stops that
    // too.
    stage.press(Qt::Key_A).press(Qt::CTRL | Qt::Key_A);
    stage.tap("Name").press(Qt::Key_A).press(Qt::Key_F5);
    showDialog(stage.context(), Text{"dialog"});
    stage.press(Qt::Key_F5);
    EXPECT_THAT(log, ElementsAre("a", "f5"));
}

TEST_F(Input, IgnoredContentTakesNeitherPointerNorKeysButKeepsItsFocus) {
    const auto page = [&](bool busy) {
        return IgnorePointer{busy, Column{field("Name"), button("save", note("save"))}};
    };
    Stage stage(page(false));
    stage.tap("Name").type("a");
    // The "b" is lost while the page is busy, yet "c" arrives without another tap, so the focus
    // was kept throughout.
    stage.show(page(true)).type("b");
    stage.show(page(false)).type("c");
    stage.show(page(true)).tapAt(stage.rectOf("save").center());
    EXPECT_EQ(stage.control("Name").value, "ac");
    EXPECT_THAT(log, testing::IsEmpty());
}

TEST_F(Input, ATooltipComesAfterARestAndGoesWithTheMouse) {
    Stage stage(Center{Tooltip{"Hinweis", block("icon", 24, 24)}});
    EXPECT_FALSE(stage.hover("icon").sees("Hinweis"));
    EXPECT_TRUE(stage.advance(500ms).sees("Hinweis"));
    EXPECT_FALSE(stage.pointerMove({5, 5}).sees("Hinweis"));
}

TEST_F(Input, OnlyTheLinkOfATextCanBeTapped) {
    Stage stage(Center{Text{.spans = {{"Es gelten die "}, {"AGB", {}, note("terms")}, {"."}}}});
    // Tapping the plain words logs nothing; the two entries come from the tap on the link and from
    // Return after Tab has reached it.
    stage.tap("gelten").tap("AGB").press(Qt::Key_Tab).press(Qt::Key_Return);
    EXPECT_THAT(log, ElementsAre("terms", "terms"));
}

TEST_F(Input, SelectedTextCanBeCopied) {
    Stage stage(Center{Text{.text = "ABC 123", .selectable = true}});
    const QRectF text = stage.rectOf("ABC 123");
    // Starts one pixel inside the text and moves by its full width, so the drag ends past the last
    // character and selects them all.
    stage.drag({text.left() + 1, text.center().y()}, {text.width(), 0}).press(Qt::CTRL | Qt::Key_C);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "ABC 123");
}

TEST_F(Input, AFieldGetsNoFocusMerelyBecauseTheWindowOpens) {
    // Built without a Stage, so that the window's content is set directly and no input comes
    // before the check.
    ManualClock clock;
    RootWidget window;
    window.setContent(Column{field("Name")});
    EXPECT_EQ(Driver(window, clock).focusedName(), "");
}

TEST_F(Input, AControlThatIsRemovedUnderTheMouseTakesItsTooltipAlong) {
    Stage stage(Center{Tooltip{"Hinweis", button("x")}});
    stage.hover("x").advance(500ms);
    EXPECT_THAT(stage.show(Text{"other"}).texts(), ElementsAre("other"));
}

TEST_F(Input, ADialogCoversAHostedWidget) {
    Stage stage(Column{field("Name")});
    showDialog(stage.context(), Box{.color = Colors::blue});
    EXPECT_EQ(stage.settle().screenshot().pixelColor(100, 10), Colors::blue);
}

} // namespace
} // namespace quarn::test
