#include "tests/support/driver/stage.h"
#include "ui/controls/buttons.h"
#include "ui/controls/expansion_tile.h"
#include "ui/controls/list_tile.h"
#include "ui/controls/slider.h"
#include "ui/controls/text_field.h"
#include "ui/kit.h"
#include "ui/scroll/scroll_node.h"
#include "ui/tree/accessible_tree.h"

#include <gmock/gmock.h>

namespace quarn {
namespace {

using test::Stage;
using testing::ElementsAre;
using testing::IsEmpty;

/// A settings page of the test's own, each control far from the next, in a small window: what
/// the controls do is written to `log`.
Element settingsPage(QStringList& log) {
    const auto spaced = [](Element control) {
        return Column{SizedBox{{}, 400}, std::move(control)};
    };
    return ScrollView{
        .padding = 16,
        .child = Column{
            Text{"Einstellungen"},
            spaced(FilledButton{.label = "Speichern", .onTap = [&log] { log << "saved"; }}),
            spaced(CheckboxListTile{.title = "Erinnerungen",
                                    .onChanged = [&log](bool on) { log << (on ? "on" : "off"); }}),
            spaced(Slider{.name = "Lautstärke", .onChanged = [&log](double) { log << "louder"; }}),
            spaced(TextField{.label = "Notiz",
                             .onSubmitted = [&log](const QString&) { log << "submitted"; }}),
            spaced(ExpansionTile{
                .title = "Mehr",
                .onChanged = [&log](bool open) { log << (open ? "opened" : "closed"); },
                .child = Text{"Weitere Einstellungen"}}),
            SizedBox{{}, 400},
        }};
}

const QSize kSmall{400, 350};

/// The name of the focused control, also where it is named around the part that takes the focus,
/// as a slider is.
QString focusedControl(Stage& stage) {
    if (const QString name = stage.focusedName(); !name.isEmpty())
        return name;
    for (Node* node = stage.root().focus().focused(); node; node = node->parentNode())
        if (const QString name = accessibleName(*node); !name.isEmpty())
            return name;
    return {};
}

/// Tabs from the start of the page to the control of this name.
void tabTo(Stage& stage, const QString& name) {
    for (int step = 0; step < 12 && focusedControl(stage) != name; ++step)
        stage.press(Qt::Key_Tab);
    ASSERT_EQ(focusedControl(stage), name);
}

bool focusShows(Stage& stage) {
    const Node* focused = stage.root().focus().focused();
    return focused && focused->visibleRectInWindow() == focused->rectInWindow();
}

TEST(UnseenFocus, AKeyForAControlThatTheWheelScrolledAwayOnlyBringsItBack) {
    const struct {
        const char* control;
        Qt::Key key;
        const char* does;
    } cases[]{
        {"Speichern", Qt::Key_Return, "saved"}, {"Speichern", Qt::Key_Space, "saved"},
        {"Erinnerungen", Qt::Key_Space, "on"},  {"Lautstärke", Qt::Key_Right, "louder"},
        {"Notiz", Qt::Key_Return, "submitted"}, {"Mehr", Qt::Key_Return, "opened"},
    };
    // Scrolled away upwards, and downwards from where Tab has shown it at the bottom.
    for (const int notches : {8, -8}) {
        for (const auto& tried : cases) {
            SCOPED_TRACE(std::string(tried.control) + " by " + std::to_string(notches));
            QStringList log;
            Stage stage(settingsPage(log), kSmall);
            tabTo(stage, tried.control);
            stage.wheel({200, 175}, notches);
            ASSERT_FALSE(focusShows(stage));

            stage.press(tried.key);
            EXPECT_THAT(log, IsEmpty());
            EXPECT_EQ(focusedControl(stage), tried.control);
            EXPECT_TRUE(focusShows(stage));
            EXPECT_TRUE(stage.root().focus().showsFocus());

            stage.press(tried.key);
            EXPECT_THAT(log, ElementsAre(tried.does));
        }
    }
}

TEST(UnseenFocus, TextTypedIntoAFieldScrolledAwayGoesInAsItComesBack) {
    QStringList log;
    Stage stage(settingsPage(log), kSmall);
    tabTo(stage, "Notiz");
    stage.type("Re").wheel({200, 175}, 8).type("gen");
    EXPECT_EQ(stage.control("Notiz").value, "Regen");
    EXPECT_TRUE(focusShows(stage));
    // Not so what edits or sends.
    stage.wheel({200, 175}, 8).press(Qt::Key_Backspace);
    EXPECT_EQ(stage.control("Notiz").value, "Regen");
    EXPECT_TRUE(focusShows(stage));
    stage.press(Qt::Key_Backspace);
    EXPECT_EQ(stage.control("Notiz").value, "Rege");
}

TEST(UnseenFocus, KeysForNoControlGoOnWhileTheFocusIsAway) {
    QStringList log;
    Stage stage(Shortcuts{{{Qt::Key_F5, [&log] { log << "refreshed"; }}}, settingsPage(log)},
                kSmall);
    tabTo(stage, "Speichern");
    auto* const view = stage.root().focus().focused()->ancestor<ScrollNode>();
    ASSERT_NE(view, nullptr);

    // Reading on with the keyboard scrolls on past the focus, as far as the page goes.
    double offset = view->metrics().offset;
    for (int page = 0; page < 4; ++page) {
        stage.press(Qt::Key_PageDown);
        EXPECT_GT(view->metrics().offset, offset) << page;
        offset = view->metrics().offset;
    }
    ASSERT_FALSE(focusShows(stage));
    stage.press(Qt::Key_F5);
    EXPECT_THAT(log, ElementsAre("refreshed"));
    EXPECT_FALSE(focusShows(stage));

    // Tab goes on from the focus, to what follows it, and shows that.
    stage.press(Qt::Key_Tab);
    EXPECT_EQ(stage.focusedName(), "Erinnerungen");
    EXPECT_TRUE(focusShows(stage));
    EXPECT_THAT(log, ElementsAre("refreshed"));
}

} // namespace
} // namespace quarn
