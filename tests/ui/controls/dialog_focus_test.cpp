/*
 * Opens menus, date pickers and dialogs on a staged page and checks where the keyboard focus goes:
 * back to the control that opened them, onto a field or button as a dialog appears, and whether
 * that focus is drawn. Each test is a table of cases run in a loop, with a fresh Stage per case so
 * that no focus carries over. The cases act through taps and key presses and then ask the stage
 * for the focused name or the focus manager for its mark.
 */
#include "tests/support/driver/stage.h"
#include "ui/controls/buttons.h"
#include "ui/controls/date_picker.h"
#include "ui/controls/dialog.h"
#include "ui/controls/menu.h"
#include "ui/controls/text_field.h"
#include "ui/input/focus_manager.h"
#include "ui/kit.h"
#include "ui/tree/root_widget.h"

#include <gtest/gtest.h>

namespace quarn {
namespace {

using test::Stage;

/// A page as a rail would begin it, with the control that opens something in its middle.
Element pageWith(std::function<void(Context&)> open) {
    // The opener stands between two other buttons so that the tests can tell a focus that came
    // back to it from one that restarted at the page's beginning: Tab then leads to "Danach"
    // rather than to "Lernen".
    return Column{TextButton{.label = "Lernen", .onTap = [] {}}, Builder{[open](Context& context) {
                      // The handler keeps the Builder's context by reference, so it may run only
                      // while the page is up. `open` is copied and does not depend on the caller's
                      // variable.
                      return TextButton{.label = "Öffnen",
                                        .onTap = [&context, open] { open(context); }};
                  }},
                  TextButton{.label = "Danach", .onTap = [] {}}};
}

TEST(Focus, ComesBackToTheControlThatOpenedAMenuPickerOrDialog) {
    const auto menu = [](Context& context) {
        showMenu(context, {.items = {{.label = "Eins", .onTap = [] {}}}});
    };
    const auto picker = [](Context& context) {
        // What the picker returns goes straight to `launch`; the chosen date is not looked at,
        // since only the focus matters here.
        launch(showDatePicker(context, {.initial = {2026, 3, 2}}));
    };
    const auto dialog = [](Context& context) {
        // The Builder gives the content a context inside the dialog. "Gut" closes the route of
        // that context; with the outer one it would address the route of the page.
        showDialog(context, Builder{[](Context& inside) {
                       return AlertDialog{
                           .kind = MessageKind::question,
                           .title = "Frage",
                           .actions = {TextButton{.label = "Gut",
                                                  .onTap = [&inside] { inside.route().close(); }}}};
                   }});
    };
    // Confirming and dismissing are listed apart, because a popup that returns the focus after one
    // need not do so after the other.
    const struct {
        const char* what;
        std::function<void(Context&)> open;
        std::function<void(Stage&)> close;
    } cases[]{
        {"menu, chosen", menu, [](Stage& stage) { stage.tap("Eins"); }},
        {"menu, Escape", menu, [](Stage& stage) { stage.press(Qt::Key_Escape); }},
        {"picker, OK", picker, [](Stage& stage) { stage.tap("OK"); }},
        {"picker, Escape", picker, [](Stage& stage) { stage.press(Qt::Key_Escape); }},
        {"dialog, tapped", dialog, [](Stage& stage) { stage.tap("Gut"); }},
        {"dialog, Enter", dialog,
         [](Stage& stage) { stage.waitFor("Frage").press(Qt::Key_Return); }},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.what);
        Stage stage(pageWith(each.open), {800, 700});
        stage.tap("Öffnen");
        each.close(stage);
        EXPECT_EQ(stage.focusedName(), "Öffnen");
        // The right name alone does not show that the place in the Tab order came back too, so one
        // more step has to arrive at the opener's neighbour.
        EXPECT_EQ(stage.press(Qt::Key_Tab).focusedName(), "Danach");
    }
}

// Without a hint the last action answers Enter, as "Löschen" does after "Abbrechen"; `autofocus`
// on the first one overrides that, and a text field in the content goes before the buttons.
TEST(Focus, ADialogOpensOnItsFieldOrDefaultButtonSoThatKeysWorkAtOnce) {
    QStringList ran;
    // Each tap leaves its label in `ran`, which tells afterwards which button the key reached.
    const auto button = [&ran](const QString& label, bool autofocus = false) {
        return TextButton{
            .label = label, .onTap = [&ran, label] { ran << label; }, .autofocus = autofocus};
    };
    // The field's element holds a pointer to this controller, so it is declared ahead of the cases
    // and outlives them and their stages.
    TextController typed;
    const struct {
        const char* what;
        Element dialog;
        QString keys;
        QString expected;
    } cases[]{
        {"alert",
         AlertDialog{.kind = MessageKind::question,
                     .title = "Frage",
                     .content = Text{"Sicher?"},
                     .actions = {button("Abbrechen"), button("Löschen")}},
         "\n", "Löschen"},
        {"autofocus first",
         AlertDialog{.kind = MessageKind::question,
                     .title = "Frage",
                     .actions = {button("Abbrechen", true), button("Löschen")}},
         "\n", "Abbrechen"},
        {"bare dialog",
         Dialog{.kind = MessageKind::notice, .child = Column{Text{"Hinweis"}, button("Schließen")}},
         "\n", "Schließen"},
        {"field",
         AlertDialog{.kind = MessageKind::question,
                     .title = "Name",
                     .content = TextField{.controller = &typed, .label = "Vorname"},
                     .actions = {button("Speichern")}},
         "Lena", "Lena"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.what);
        // Both records are shared by the cases. Uncleared, the second case would read
        // "Löschen,Abbrechen" instead of "Abbrechen".
        ran.clear();
        typed.setText({});
        Stage stage(Text{"Seite"});
        showDialog(stage.context(), each.dialog);
        // As soon as it is there: while it is still coming in.
        stage.type(each.keys);
        // Buttons win over text here: if "Lena" had set off "Speichern", the label would be
        // compared and the case would fail. The join also exposes a button that ran twice.
        EXPECT_EQ(ran.isEmpty() ? typed.text() : ran.join(","), each.expected);
    }
}

// The focus lands on "Schließen" in all four cases; what differs is whether it is drawn.
TEST(Focus, ADialogMarksItsFocusUnlessAClickOpenedIt) {
    const auto question = [](Context& context) {
        showDialog(context,
                   AlertDialog{.kind = MessageKind::question,
                               .title = "App schließen",
                               .actions = {TextButton{.label = "Abbrechen", .onTap = [] {}},
                                           TextButton{.label = "Schließen", .onTap = [] {}}}});
    };
    // In the key case the first Tab reaches "Lernen", the second "Öffnen", and Return opens the
    // dialog, so no click comes before it.
    const struct {
        const char* what;
        std::function<void(Stage&)> open;
        bool marked;
    } cases[]{
        {"by a click", [](Stage& stage) { stage.tap("Öffnen"); }, false},
        {"by a key",
         [](Stage& stage) { stage.press(Qt::Key_Tab).press(Qt::Key_Tab).press(Qt::Key_Return); },
         true},
        // After a click elsewhere, as a failure that arrives later or the close question of the
        // system's close button, whose event is no click of ours.
        {"by itself",
         [&question](Stage& stage) {
             // This click makes the mouse the last input before the dialog. The mark must still
             // appear, because the click did not open it.
             stage.tap("Lernen");
             question(stage.context());
         },
         true},
        {"by itself, from a timer",
         [&question](Stage& stage) {
             stage.tap("Lernen");
             // The timer's handle stays in scope while the clock advances 2s, well past the delay
             // of 1s, and so do the stage and the lambda that its callback refers to.
             const Timer later =
                 Clock::current().after(1s, [&stage, &question] { question(stage.context()); });
             stage.advance(2s);
         },
         true},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.what);
        Stage stage(pageWith(question), {800, 700});
        each.open(stage);
        stage.waitFor("App schließen");
        EXPECT_EQ(stage.focusedName(), "Schließen");
        EXPECT_EQ(stage.root().focus().showsFocus(), each.marked);
    }
}

} // namespace
} // namespace quarn
