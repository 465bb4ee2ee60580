/*
 * Opens dialogs on a stage and checks which action runs, when the dialog closes and where the
 * focus lies. The actions made by the fixture append their name to one list, together with whether
 * a dialog was open at that moment, so one comparison shows both what ran and whether closing came
 * first. Entries pile up in the order of the clicks and keys. A test that opens several dialogs in
 * a row needs the earlier ones closed, because one left open turns "closed" into "open".
 */
#include "app/widgets/dialogs/banner_dialog.h"
#include "app/widgets/dialogs/native_dialog.h"
#include "app/widgets/dialogs/small_dialogs.h"
#include "tests/support/widget_stage/widget_stage.h"
#include "ui/basic/text.h"
#include "ui/controls/buttons.h"
#include "ui/input/focus_manager.h"
#include "ui/tree/root_widget.h"

#include <gtest/gtest.h>

namespace quarn::test {
namespace {

struct Dialogs : testing::Test {
    /// An action that notes its name, and whether a dialog was still open when it ran.
    Callback note(const QString& name) {
        // The name is copied, but the list and the stage are reached through the fixture, and
        // canPop() is asked only when the action runs. "yes closed" thus means that the dialog had
        // gone before its action began.
        return [=, this] { ran.append(name + (app.navigator.canPop() ? " open" : " closed")); };
    }
    // The corner point (5, 5) must lie outside the dialog for this to work; settling first lets a
    // dialog that has just opened reach its place.
    void clickOutside() { app.settle().tapAt({5, 5}); }

    QStringList ran;
    // Declared after the list and so destroyed before it: an action that the stage still holds
    // cannot outlive the list it writes to.
    WidgetStage app;
};

TEST_F(Dialogs, ABannerButtonClosesOnlyIfItHasNoAction) {
    showDialog(app.context(), BannerDialog{.kind = MessageKind::question,
                                           .title = "Frage",
                                           .button = {{"Ja", note("tap"), note("hold")}},
                                           .secondaryButton = {{"Später"}}});
    app.tap("Ja").longPress("Ja").tap("Später").waitUntilGone("Frage");

    // The true after the two actions turns the button off: neither the left nor the right click
    // below may add "off" to the list.
    showDialog(app.context(), BannerDialog{.kind = MessageKind::notice,
                                           .button = {{"Ja", note("off"), note("off"), true}}});
    app.settle().tapAt(app.rectOf("Ja").center()).tapAt(app.rectOf("Ja").center(), Qt::RightButton);
    EXPECT_EQ(ran, (QStringList{"tap open", "hold open"}));
}

TEST_F(Dialogs, ABannerDialogOffersToGoOnUnlessItHasABody) {
    showDialog(
        app.context(),
        BannerDialog{.kind = MessageKind::question, .title = "Formular", .body = Text{"Inhalt"}});
    app.waitFor("Inhalt");
    EXPECT_FALSE(app.sees("Weiter"));
    clickOutside();

    app.resize(400, 350);
    // The message has 2000 characters, far more than a window 350 high can show, so the title and
    // the button must stay within reach beside a text that does not fit.
    showBannerDialog(app.context(), MessageKind::notice, "assets/banner/banner_8_rocket.svg",
                     QString("Wort ").repeated(400), "Lang");
    EXPECT_LE(app.rectOf("Wort").width(), 316 - 80);
    EXPECT_GT(app.rectOf("Lang").top(), 0);
    app.tap("Weiter").waitUntilGone("Lang");
}

// In a low window the picture gives way, and what the dialog says and its button stay in view.
TEST_F(Dialogs, ABannerDialogsPictureGivesWayToItsTextAndButton) {
    const QString message = "Diese Aktion kannst du nicht ausführen.";
    const struct {
        QSize window;
        double leastPicture, mostPicture;
    } cases[]{{{1280, 720}, 150, 400}, {{400, 350}, 48, 120}, {{400, 260}, 0, 0}};
    for (const auto& [window, leastPicture, mostPicture] : cases) {
        SCOPED_TRACE(window.height());
        app.resize(window.width(), window.height());
        showBannerDialog(app.context(), MessageKind::failure,
                         "assets/banner/banner_4_stop_police.svg", message, "Aktion nicht erlaubt");
        app.waitFor("Weiter").settle();
        // A part that is cut off anywhere has a visible rectangle smaller than its own, so
        // equality means it is seen whole.
        for (const QString& part : {message, QString("Weiter")})
            EXPECT_EQ(app.find(part).visibleRectInWindow(), app.find(part).rectInWindow())
                << part.toStdString();
        // Between the title and the message lie the picture and 32 of padding.
        const double picture =
            app.rectOf(message).top() - app.rectOf("Aktion nicht erlaubt").bottom() - 32;
        // The last case has 0 for both bounds, so the gap must be the padding alone: a title that
        // ends at 60 needs its message at 92.
        EXPECT_GE(picture, leastPicture);
        EXPECT_LE(picture, mostPicture);
        // The next case looks up the same words again, so this dialog must be gone first.
        app.tap("Weiter").waitUntilGone("Weiter");
    }
}

TEST_F(Dialogs, PlainDialogsCloseFirstAndActOnlyByTheirButtons) {
    const auto ask = [&] { confirmDialog(app.context(), "Löschen?", note("yes"), note("no")); };
    ask();
    app.tap("Abbrechen");
    ask();
    // It opens on "Abbrechen"; the next stop is "Bestätigen", which ends something and so takes
    // Enter only after a moment.
    app.settle().advance(500ms).press(Qt::Key_Tab).press(Qt::Key_Return);
    ask();
    // This leaves no entry: a click outside runs neither "yes" nor "no", which is why four dialogs
    // give only three entries below.
    clickOutside();

    // The result's task stays open as long as the dialog does, so a caller can wait for the end as
    // well as pass an action.
    const RouteResult info =
        infoDialog(app.context(), MessageKind::notice, "Gespeichert", {.confirm = note("seen")});
    app.waitFor("Info");
    EXPECT_FALSE(info.task.isDone());
    app.tap("Bestätigen");
    EXPECT_TRUE(info.task.isDone());
    EXPECT_EQ(ran, (QStringList{"no closed", "yes closed", "seen closed"}));
}

TEST_F(Dialogs, EachTakesEnterAsSoonAsItIsThere) {
    // Each row pairs a way to open a dialog with the one entry that Enter must leave in the list.
    const std::pair<std::function<void()>, QString> dialogs[] = {
        // What it asks before is not done by a stray Enter.
        {[&] { confirmDialog(app.context(), "Löschen?", note("yes"), note("no")); }, "no closed"},
        {[&] {
             infoDialog(app.context(), MessageKind::notice, "Gespeichert",
                        {.confirm = note("seen")});
         },
         "seen closed"},
        {[&] {
             showNativeDialog(app.context(),
                              {.kind = MessageKind::question,
                               .title = "Wie?",
                               .options = {{"Schnell", note("fast")}, {"Langsam", note("slow")}}});
         },
         "fast closed"},
        {[&] {
             // Options count from 0, so 1 means "Verstanden"; the row before names no default, and
             // there Enter takes the first option.
             showNativeDialog(app.context(), {.kind = MessageKind::question,
                                              .title = "Woher?",
                                              .options = {{"Verloren", note("lost")},
                                                          {"Verstanden", note("understood")}},
                                              .defaultOption = 1});
         },
         "understood closed"},
        {[&] {
             // Enter passes over the option marked with true and ends in the cancel action
             // instead.
             showNativeDialog(app.context(), {.kind = MessageKind::question,
                                              .title = "Löschen?",
                                              .options = {{"Löschen", note("deleted"), true}},
                                              .onCancel = note("kept")});
         },
         "kept closed"},
        // Its action keeps it open.
        {[&] {
             // This row must stay last: the dialog it leaves open would make a later row read
             // "open" instead of "closed".
             showDialog(app.context(), BannerDialog{.kind = MessageKind::question,
                                                    .button = {{"Ja", note("yes")}}});
         },
         "yes open"},
    };
    for (const auto& [open, expected] : dialogs) {
        ran.clear();
        open();
        app.type("\n");
        EXPECT_EQ(ran, QStringList{expected});
    }
}

TEST_F(Dialogs, AChoiceRunsItsOptionOrTheCancelAction) {
    NativeDialog choice{.kind = MessageKind::question,
                        .title = "Wie?",
                        .options = {{"Schnell", note("fast")}, {"Langsam", note("slow")}},
                        .onCancel = note("cancel")};
    for (const char* button : {"Langsam", "Abbrechen"}) {
        showNativeDialog(app.context(), choice);
        app.tap(button);
    }
    EXPECT_EQ(ran, (QStringList{"slow closed", "cancel closed"}));

    // The cancel action is still set here; the flag alone takes the button away.
    choice.showCancel = false;
    showNativeDialog(app.context(), choice);
    EXPECT_FALSE(app.waitFor("Wie?").sees("Abbrechen"));
}

TEST_F(Dialogs, AChoiceThatOpensByItselfMarksItsFocusedButton) {
    const NativeDialog choice{.kind = MessageKind::question,
                              .title = "Wie?",
                              .options = {{"Schnell", note("fast")}, {"Langsam", note("slow")}}};
    // As a failure that arrives after a click, or the close question of the system's button.
    app.show(TextButton{.label = "Lernen", .onTap = [] {}}).tap("Lernen");
    // The dialog opens outside any click handler, so its focus has to be visible from the start,
    // although the last input was a click.
    showNativeDialog(app.context(), choice);
    app.waitFor("Wie?").settle();
    EXPECT_EQ(app.focusedName(), "Schnell");
    EXPECT_TRUE(app.root().focus().showsFocus());
    // With no cancel action set, Escape just closes the dialog.
    app.press(Qt::Key_Escape).waitUntilGone("Wie?");

    // Opened by a click, it waits for the first key.
    app.show(TextButton{.label = "Öffnen",
                        .onTap = [this, choice] { showNativeDialog(app.context(), choice); }});
    // Now the dialog opens inside the click's handler. The same button has the focus, but nothing
    // marks it yet.
    app.tap("Öffnen").waitFor("Wie?").settle();
    EXPECT_EQ(app.focusedName(), "Schnell");
    EXPECT_FALSE(app.root().focus().showsFocus());
}

} // namespace
} // namespace quarn::test
