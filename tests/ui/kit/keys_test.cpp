/*
 * Drives pages, dialogs and fields with simulated keys and clicks, to pin down which control a key
 * reaches and when it may act. Callbacks write labels into a log shared through the fixture, so a
 * test reads there what acted, in what order and how often. The Stage calls are chained and their
 * order is part of the test: settle() lets a page finish coming in, advance() lets time pass, and
 * leaving both out catches the page still on its way. Later tests turn from keys to focus: where
 * it lands, whether it is marked, and whether the focused control is scrolled fully into view.
 */
#include "tests/ui/kit/parts.h"
#include "ui/controls/buttons.h"
#include "ui/controls/dialog.h"

#include <QKeyEvent>

namespace quarn::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The log lives as long as one test, not one round of a loop, so tests that run several cases
// clear it at the start of each.
struct Keys : testing::Test {
    // The label is copied into the callback but the log is reached through the fixture, so a
    // callback must not run after its test has ended.
    Callback note(const QString& what) {
        return [this, what] { log << what; };
    }

    QStringList log;
};

TEST_F(Keys, AKeyHeldOrPressedBeforeAPageCameActsNotOnIt) {
    Stage stage(Column{field("Vorher")});
    const Element next = Column{
        Pressable{.onTap = note("next"), .autofocus = true, .child = Padding{8, Text{"next"}}}};
    const Element form =
        Column{Hosted{.create = [] { return new QLineEdit; },
                      .configure = [](QWidget& widget) { widget.setAccessibleName("Nachher"); },
                      .autofocus = true}};

    // Held down in the field before, and still repeating when the next page is there.
    stage.tap("Vorher").keyDown(Qt::Key_A);
    // The push comes while A is still down, so the repeats that follow belong to a press made on
    // the old page.
    stage.navigator.push(form);
    // Settling first lets the new field take the focus. Repeats sent earlier would not reach it,
    // and its empty value would prove nothing.
    stage.settle().keyRepeat(Qt::Key_A, 4);
    EXPECT_EQ(stage.control("Nachher").value, "");
    // The release ends the old press, and the next key is a fresh one. A value of exactly "b" also
    // shows that the four repeats were dropped and not delivered late.
    stage.keyUp(Qt::Key_A).type("b");
    EXPECT_EQ(stage.control("Nachher").value, "b");

    // Pressed while the page was on its way, before its first frame.
    stage.navigator.push(next);
    // Nothing settles between the push and this press, so the key goes down and up before the
    // button could be seen.
    stage.keyDown(Qt::Key_Return).keyUp(Qt::Key_Return);
    EXPECT_THAT(log, IsEmpty());
    // The same key now acts, and the log holds one entry rather than two: the early press was
    // discarded, not kept until the page was ready.
    stage.settle().press(Qt::Key_Return);
    EXPECT_THAT(log, ElementsAre("next"));
}

TEST_F(Keys, AKeyHeldWhileTheWindowIsBusyStaysHeldThoughItsRepeatsAreNotMarked) {
    Stage stage(Column{field("Ticketcode")});
    // The button both takes the focus and commits, so a held Enter carried over from the field
    // would confirm something the user has not yet read.
    const Element confirmation = Column{Pressable{.onTap = note("bound"),
                                                  .autofocus = true,
                                                  .commits = true,
                                                  .child = Padding{8, Text{"Fortfahren"}}}};
    stage.tap("Ticketcode").keyDown(Qt::Key_Return);
    stage.navigator.push(confirmation);
    // Long enough for a commit to be let through, if the key were taken for a fresh one.
    stage.settle().advance(700ms).keyRepeat(Qt::Key_Return, 1).keyRepeat(Qt::Key_Return, 3, false);
    // The focus is on the button, so the empty log means that the held key was refused there, not
    // that it went elsewhere. The last three repeats come without the repeat mark, so the mark
    // alone cannot tell a held key from a new one.
    EXPECT_EQ(stage.focusedName(), "Fortfahren");
    EXPECT_THAT(log, IsEmpty());

    // A real release is what ends the hold. The press after it runs the callback once, without any
    // further wait.
    stage.keyUp(Qt::Key_Return).press(Qt::Key_Return);
    EXPECT_THAT(log, ElementsAre("bound"));
}

TEST_F(Keys, AControlThatCommitsTakesKeysOnlyAMomentAfterItsPageCameToTheFront) {
    // Builds the same button anew for each push, as each kind of route shows it twice.
    const auto confirmation = [this] {
        return Center{Pressable{.onTap = note("bound"),
                                .autofocus = true,
                                .commits = true,
                                .child = Padding{8, Text{"Fortfahren"}}}};
    };
    // Pages and dialogs come to the front by different routes, and the wait has to hold for both.
    const struct {
        const char* what;
        std::function<Route(Element)> make;
    } kinds[]{
        {"page", [](Element page) { return FadePageRoute(std::move(page)); }},
        {"dialog", [](Element page) { return dialogRoute(std::move(page)); }},
    };
    for (const auto& kind : kinds) {
        SCOPED_TRACE(kind.what);
        log.clear();
        Stage stage(Text{"home"});
        stage.navigator.push(kind.make(confirmation()));
        // Both keys that activate a button are tried straight after the page has settled, and
        // neither may commit. The same Return is accepted 500 ms later.
        stage.settle().press(Qt::Key_Return).press(Qt::Key_Space);
        EXPECT_THAT(log, IsEmpty());
        stage.advance(500ms).press(Qt::Key_Return);
        EXPECT_THAT(log, ElementsAre("bound"));

        // Back in front after a dialog over it, it waits again.
        showDialog(stage.context(), Text{"Hinweis"});
        // The 500 ms pass while the dialog is in front, so they must not count for the page
        // beneath. Escape uncovers that page and Return follows with no time between, which leaves
        // the log at its one "bound".
        stage.settle().advance(500ms).press(Qt::Key_Escape).press(Qt::Key_Return);
        EXPECT_EQ(stage.focusedName(), "Fortfahren");
        EXPECT_THAT(log, ElementsAre("bound"));

        // A click needs no wait.
        stage.navigator.pop();
        // A new page is pushed and clicked with no settling, well within the time in which a key
        // would be refused. The second "bound" can therefore come from the click alone.
        stage.navigator.push(kind.make(confirmation()));
        stage.tapAtOnce("Fortfahren");
        EXPECT_THAT(log, ElementsAre("bound", "bound"));
    }
}

// Enter opens a page and Escape closes it again: the focus goes back to the control that opened
// it, where a key pressed before the page beneath has come back into sight, or a moment after,
// must not open it again. A page closed by a click, or a focus moved by the learner since, takes
// the key at once.
TEST_F(Keys, AControlThatTheFocusWentBackToTakesAKeyOnlyAMomentAfterItShowsAgain) {
    // The button does nothing when clicked; how the page closes is up to each row of the table
    // below.
    const Element page = Center{button("Zurück", [] {})};
    // The Builder supplies the context through which the button finds its navigator. "Anderes"
    // stands first, so two Tabs from the start reach "Öffnen".
    const Element home = Builder{[this, page](Context& context) {
        return Column{button("Anderes", [] {}), button("Öffnen", [this, &context, page] {
                          log << "opened";
                          context.navigator().push(page);
                      })};
    }};
    const struct {
        const char* how;
        std::function<void(Stage&)> close;
        // Whether the Return sent 300 ms after the page has closed must be ignored.
        bool holds;
    } rows[]{
        {"by Escape", [](Stage& stage) { stage.press(Qt::Key_Escape); }, true},
        {"by a click",
         [](Stage& stage) {
             // The click closes nothing by itself, but it makes the mouse the last thing used
             // before pop() closes the page.
             stage.tap("Zurück");
             stage.navigator.pop();
         },
         false},
        {"by Escape, and the focus moved since",
         [](Stage& stage) {
             // Settling gives the focus time to return to "Öffnen". Shift+Tab then leaves it for
             // "Anderes" and Tab comes back, so the same control has the focus, but now by the
             // learner's own choice.
             stage.press(Qt::Key_Escape).settle();
             stage.press(Qt::SHIFT | Qt::Key_Tab).press(Qt::Key_Tab);
         },
         false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.how);
        log.clear();
        Stage stage(home);
        stage.press(Qt::Key_Tab).press(Qt::Key_Tab);
        // Both focus checks use ASSERT, since the presses after them say nothing if another
        // control has the focus.
        ASSERT_EQ(stage.focusedName(), "Öffnen");
        stage.press(Qt::Key_Return).waitFor("Zurück");
        stage.advance(500ms);
        row.close(stage);
        stage.settle();
        ASSERT_EQ(stage.focusedName(), "Öffnen");
        stage.advance(300ms).press(Qt::Key_Return);
        // Where the key is held back, Return at 300 ms adds nothing and the one at 500 ms opens
        // the page. In the other rows the first Return already opens it, so both paths end with
        // exactly two entries.
        if (row.holds) {
            EXPECT_THAT(log, ElementsAre("opened"));
            stage.advance(200ms).press(Qt::Key_Return);
        }
        EXPECT_THAT(log, ElementsAre("opened", "opened"));
    }
}

/// How a page is opened in the tests below: by Tab and Enter, by Enter in a field, or by a click.
enum class Opening { keyboard, fieldEnter, click };

/// A button "Weiter" and a field "Code" whose Enter does the same, which is to push `page`.
Element opener(Element page) {
    // The page is copied into the callback, but the context is held by reference, so the callback
    // may run only while that context exists.
    return Builder{[page](Context& context) {
        const auto open = [&context, page] { context.navigator().push(page); };
        return Column{button("Weiter", open),
                      Hosted{.create = [] { return new QLineEdit; },
                             .configure =
                                 [open](QWidget& widget) {
                                     widget.setAccessibleName("Code");
                                     // The cast relies on create above, which makes a QLineEdit.
                                     auto& line = static_cast<QLineEdit&>(widget);
                                     // Passing null for receiver and slot removes whatever is
                                     // connected to this signal. Should the field be configured
                                     // again, connections would otherwise add up and one Enter
                                     // would push the page several times.
                                     QObject::disconnect(&line, &QLineEdit::returnPressed, nullptr,
                                                         nullptr);
                                     QObject::connect(&line, &QLineEdit::returnPressed, open);
                                 }}};
    }};
}

// Returns without settling, so callers wait for the page themselves. Typing "A" after the click
// makes the keyboard the last thing used in the field, before Enter opens the page.
void open(Stage& stage, Opening opening) {
    if (opening == Opening::keyboard)
        stage.press(Qt::Key_Tab).press(Qt::Key_Return);
    else if (opening == Opening::fieldEnter)
        stage.tap("Code").type("A").press(Qt::Key_Return);
    else
        stage.tap("Weiter");
}

// Shared by the tests that compare ways of opening. An Enter in a field counts as the keyboard
// even though a click first put the focus there.
const struct {
    const char* name;
    Opening opening;
    bool byKeyboard;
} kOpenings[]{
    {"Tab and Enter", Opening::keyboard, true},
    {"Enter in a field", Opening::fieldEnter, true},
    {"a click", Opening::click, false},
};

TEST_F(Keys, APageOpenedByTheKeyboardFocusesItsFirstControl) {
    for (const auto& [name, opening, byKeyboard] : kOpenings) {
        SCOPED_TRACE(name);
        Stage stage(opener(Column{Text{"Seite"}, button("Hell"), button("Dunkel")}));
        open(stage, opening);
        // After a click nothing has the focus, so the page does not look as if a control had been
        // chosen.
        EXPECT_EQ(stage.waitFor("Seite").focusedName(), byKeyboard ? "Hell" : "");
        // The keyboard needs to see where its next key goes.
        EXPECT_EQ(stage.root().focus().showsFocus(), byKeyboard);
        // Tab goes one step on from wherever the focus is: from "Hell" to "Dunkel" after the
        // keyboard, but from nothing to "Hell" after a click.
        EXPECT_EQ(stage.press(Qt::Key_Tab).focusedName(), byKeyboard ? "Dunkel" : "Hell");
    }
}

TEST_F(Keys, APageShowsTheControlThatAskedForTheFocusHoweverItWasOpened) {
    // Like the confirmation of a ticket in a small window: its button lies below the fold.
    const Element page = ScrollView{
        .child =
            Column{block("Gruß", {}, 500),
                   Pressable{.onTap = [] {}, .autofocus = true, .child = Padding{8, Text{"Ja"}}}}};
    for (const auto& [name, opening, byKeyboard] : kOpenings) {
        SCOPED_TRACE(name);
        // The window is 350 high and the block above the button 500, so the button starts out of
        // sight and has to be scrolled to.
        Stage stage(opener(page), {400, 350});
        open(stage, opening);
        stage.waitFor("Gruß").settle();
        EXPECT_EQ(stage.focusedName(), "Ja");
        // Wherever the focus went, the next Enter acts on it: it must be seen.
        EXPECT_LT(stage.rectOf("Gruß").top(), 0);
        EXPECT_LE(stage.rectOf("Ja").bottom(), 350);
        // Asking for the focus gives it in all three cases, but it is marked only when the
        // keyboard opened the page.
        EXPECT_EQ(stage.root().focus().showsFocus(), byKeyboard);
    }
}

TEST_F(Keys, ADialogShowsWhatItOpensWith) {
    // Its field or default button lies below the fold of a dialog in a small window.
    const Element below = block("Hinweis", {}, 500);
    // The three contents are a field, a button named as the default, and plain buttons. In the
    // last case the focus falls to the first of them, "Nein", though "Ja" follows it.
    const struct {
        const char* name;
        Element content;
        QString focused;
    } cases[]{
        {"a field", Column{below, field("Passwort")}, "Passwort"},
        {"a default button", Column{below, button("Nein"), DefaultFocus{button("Ja")}}, "Ja"},
        {"a first control", Column{below, button("Nein"), button("Ja")}, "Nein"},
    };
    for (const auto& tried : cases) {
        SCOPED_TRACE(tried.name);
        Stage stage(Text{"home"}, {400, 350});
        showDialog(
            stage.context(),
            Center{SizedBox{300, 300,
                            Box{.color = Qt::white, .child = ScrollView{.child = tried.content}}}});
        stage.settle();
        EXPECT_EQ(stage.focusedName(), tried.focused);
        const Node* focused = stage.root().focus().focused();
        ASSERT_NE(focused, nullptr);
        // The visible part equals the whole rectangle only if nothing of the control is cut off.
        // It lies below a block of 500 in a box of 300, so this fails unless the dialog has
        // scrolled.
        EXPECT_EQ(focused->visibleRectInWindow(), focused->rectInWindow());
    }
}

TEST_F(Keys, TabShowsTheLastRowOfAnAlertDialogThatScrollsInASmallWindow) {
    const auto link = [](const QString& text) {
        return Pressable{.onTap = [] {},
                         .child = Padding{{0, 6}, Text{.text = text, .maxLines = 1}}};
    };
    Stage stage(Text{"home"}, {400, 350});
    showDialog(stage.context(),
               AlertDialog{.kind = MessageKind::notice,
                           .title = "Kalender exportieren",
                           .content = Column{{.cross = Cross::start},
                                             Text{"Du kannst diesen Link in deinem Kalender "
                                                  "hinzufügen, dann werden deine Termine immer "
                                                  "aktualisiert."},
                                             Gap{8},
                                             link("Eins"),
                                             link("Zwei"),
                                             link("Drei"),
                                             Gap{8},
                                             Row{{.spacing = 4},
                                                 Flexible{link("http://127.0.0.1:8787/calendar/"
                                                               "DEMO-DEMO-DEMO-DEMO")},
                                                 IconButton{.icon = Icons::contentCopy,
                                                            .tooltip = "Kopieren",
                                                            .onTap = [] {},
                                                            .iconSize = 15}}},
                           .actions = {button("Schließen")}});
    stage.settle();
    // The limit ends the loop if "Kopieren" can't be reached, and the assertion below then reports
    // it. Settling after each Tab lets any scrolling finish before the next one.
    for (int step = 0; step < 8 && stage.focusedName() != "Kopieren"; ++step)
        stage.press(Qt::Key_Tab).settle();
    ASSERT_EQ(stage.focusedName(), "Kopieren");
    const Node* focused = stage.root().focus().focused();
    EXPECT_EQ(focused->visibleRectInWindow(), focused->rectInWindow());
}

TEST_F(Keys, TheFocusSurvivesAResizeAndStaysInView) {
    // Side by side in a wide window, one below the other in a narrow one, after a tall block:
    // a resize builds the controls anew, and moves them out of view.
    const auto fields = [](const Constraints& room) -> Element {
        const Elements controls{field("Start"), field("Ende"), button("Auto")};
        // The sizes used below lie on both sides of this limit: 400 gives the column and 1280 the
        // row, so each resize changes the structure around the controls.
        if (room.maxWidth < 600)
            return Column{controls};
        return Row{
            {.cross = Cross::start}, Expanded{controls[0]}, Expanded{controls[1]}, controls[2]};
    };
    const Element page = ScrollView{.child = Column{block("Karte", {}, 300), LayoutBuilder{fields},
                                                    block("Ende der Seite", {}, 600)}};
    for (const QString& control : {"Start", "Ende", "Auto"}) {
        SCOPED_TRACE(control.toStdString());
        Stage stage(page, {1280, 720});
        stage.tap(control);
        ASSERT_EQ(stage.focusedName(), control);
        // The layout goes from row to column, back to row and to column again, the last time in a
        // lower window. The focus has to survive each change, not just the first.
        for (const QSize size : {QSize(400, 350), QSize(1280, 720), QSize(400, 280)}) {
            stage.resize(size.width(), size.height());
            EXPECT_EQ(stage.focusedName(), control) << size.width();
            const Node* focused = stage.root().focus().focused();
            ASSERT_NE(focused, nullptr);
            EXPECT_EQ(focused->visibleRectInWindow(), focused->rectInWindow()) << size.width();
        }
        // And the keys go on to it.
        if (control != "Auto") {
            // A button has no text to type into, so only the fields are tried. The value shows
            // that the keys reach the rebuilt field and that its name is not merely reported as
            // focused.
            stage.type("7");
            EXPECT_EQ(stage.control(control).value, "7");
        }
    }
}

TEST_F(Keys, AClickFocusesTheControlUnmarkedSoThatTabGoesOnFromThere) {
    Stage stage(Column{button("Regen"), button("Schnee"), button("Nebel")});
    // Tab first puts a marked focus on "Regen". The click has to move it and take the mark away,
    // and the next Tab reaches "Nebel" because it counts from "Schnee".
    stage.press(Qt::Key_Tab).tap("Schnee");
    EXPECT_EQ(stage.focusedName(), "Schnee");
    EXPECT_FALSE(stage.root().focus().showsFocus());
    EXPECT_EQ(stage.press(Qt::Key_Tab).focusedName(), "Nebel");
}

TEST_F(Keys, APageThatHoldsTheKeysKeepsThemWhenOneOfItsControlsIsClicked) {
    Stage stage(Focus{.autofocus = true,
                      .onKey =
                          [this](const QKeyEvent& key) {
                              // Other keys are reported as not handled; Return is claimed by the
                              // page.
                              if (!isKey(key, Qt::Key_Return))
                                  return false;
                              log << "page";
                              return true;
                          },
                      .child = Column{button("Antwort A", note("A"))}});
    // The click runs the button's own callback, which logs "A". Return then logs "page" and not a
    // second "A", so the click has not taken the keys away from the page.
    stage.tap("Antwort A").press(Qt::Key_Return);
    EXPECT_THAT(log, ElementsAre("A", "page"));
}

} // namespace
} // namespace quarn::test
