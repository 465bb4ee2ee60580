/*
 * Shows a small page whose controls vanish, are replaced or are disabled while they hold the
 * focus, and checks which control has it next. The list of drives belongs to the test; the page's
 * state reads it through a pointer, changes it in its tap handlers and then asks for a rebuild.
 * Sending leaves a callback with the test, which thereby decides when the answer and its dialog
 * arrive. Tests move by Tab and Return or by taps, and let the page settle before they look.
 */
#include "tests/support/driver/stage.h"
#include "ui/controls/buttons.h"
#include "ui/controls/dialog.h"
#include "ui/kit.h"

#include <gmock/gmock.h>

namespace quarn {
namespace {

using test::Stage;

/// A logbook of the test's own: a guide while it is empty, else a list of drives, each of which
/// opens a page that can delete it; "Senden" is busy until `answer` says how it went.
struct Logbook {
    // Borrowed from the test, as is `answer`: both must outlive the stage. A plain string list
    // announces no change, so whoever alters it also calls `rebuild`.
    QStringList* drives;
    // Filled by `send`, so a test may call it only after "Senden" has been pressed.
    Callback* answer;

    StatePtr createState() const;
};

class LogbookState : public State<Logbook> {
    Element build() override {
        QStringList& drives = *props().drives;
        const Element list =
            drives.isEmpty()
                ? Element(Column{Text{"Die ersten Schritte"},
                                 TextButton{.label = "Erste Fahrt aufzeichnen",
                                            .onTap = [this] { add("Fahrt 1"); }}})
                : Element(Column{each(drives, [this](const QString& drive, int) {
                      // The key ties a row to its drive instead of its position. When "Fahrt 3"
                      // goes, the row of "Fahrt 4" moves up as itself and is not the third row
                      // with a new label. The names in the list therefore have to differ.
                      return keyed(
                          drive,
                          SizedBox{{}, 120, TextButton{.label = drive, .onTap = [this, drive] {
                                                           open(drive);
                                                       }}});
                  })});
        // Four rows of 120 make 480, more than the 350 of `kSmall`, so the page must scroll and a
        // focused control can lie out of view.
        return ScrollView{
            .child = Column{
                Row{TextButton{.label = "Senden", .onTap = [this] { send(); }, .enabled = !m_busy},
                    TextButton{.label = "Hilfe", .onTap = [] {}, .enabled = !m_busy}},
                list,
            }};
    }

    void add(const QString& drive) {
        props().drives->append(drive);
        rebuild();
    }

    void open(const QString& drive) {
        navigator().push(
            Column{Text{drive}, TextButton{.label = "Eintrag löschen", .onTap = [this, drive] {
                                               // The handler works on the logbook underneath, not
                                               // on the pushed page. The drive leaves the list
                                               // before the page is popped, so the focus returns to
                                               // a page whose opening control is to be gone.
                                               props().drives->removeOne(drive);
                                               rebuild();
                                               navigator().pop();
                                           }}});
    }

    void send() {
        // Disables the very button that was just pressed, and "Hilfe" beside it, so the focus sits
        // on a disabled control until the answer comes.
        setState(m_busy, true);
        *props().answer = [this] {
            // Comes before the dialog so that "Senden" can be used again by the time the dialog
            // closes and gives the focus back.
            setState(m_busy, false);
            showDialog(*this,
                       AlertDialog{.kind = MessageKind::failure,
                                   .title = "Ticket bereits aktiviert",
                                   .actions = {TextButton{.label = "Weiter", .onTap = [this] {
                                                              // This handler holds the page's state and no context
                                                              // of the dialog, so it takes the dialog off through
                                                              // the root navigator.
                                                              rootNavigator().pop();
                                                          }}}});
        };
    }

    bool m_busy = false;
};

StatePtr Logbook::createState() const {
    return std::make_unique<LogbookState>();
}

const QSize kSmall{400, 350};

// False without a focused control, and also when scrolling or clipping hides part of it: the
// visible part must equal the whole rectangle.
bool focusShows(Stage& stage) {
    const Node* focused = stage.root().focus().focused();
    return focused && focused->visibleRectInWindow() == focused->rectInWindow();
}

// Gives up after 12 steps, so a name that is not in the Tab order fails the test instead of
// looping forever. The assertion returns from this helper alone; the calling test runs on.
void tabTo(Stage& stage, const QString& name) {
    for (int step = 0; step < 12 && stage.focusedName() != name; ++step)
        stage.press(Qt::Key_Tab);
    ASSERT_EQ(stage.focusedName(), name);
}

// Deleting the third of four drives puts "Fahrt 4" in its place, and the focus goes there.
// Deleting "Fahrt 4" then leaves "Fahrt 1" and "Fahrt 2" with nothing in that place.
TEST(FocusHeir, AControlThatGoesHandsTheFocusToTheOneInItsPlaceOrTheNextInView) {
    QStringList drives{"Fahrt 1", "Fahrt 2", "Fahrt 3", "Fahrt 4"};
    Callback answer;
    Stage stage(Logbook{&drives, &answer}, kSmall);
    // By keys, and by clicks, which focus unmarked.
    tabTo(stage, "Fahrt 3");
    stage.press(Qt::Key_Return).settle();
    tabTo(stage, "Eintrag löschen");
    stage.press(Qt::Key_Return).settle();
    EXPECT_EQ(stage.focusedName(), "Fahrt 4");
    EXPECT_TRUE(focusShows(stage));

    stage.tap("Fahrt 4").tap("Eintrag löschen");
    // The last has gone: Tab's next, from the page's start.
    EXPECT_EQ(stage.focusedName(), "Senden");
    EXPECT_TRUE(focusShows(stage));
    EXPECT_EQ(stage.press(Qt::Key_Tab).focusedName(), "Hilfe");
}

TEST(FocusHeir, WhatTakesTheFocusWhenTheFirstEntryReplacesTheGuide) {
    QStringList drives;
    Callback answer;
    Stage stage(Logbook{&drives, &answer}, kSmall);
    tabTo(stage, "Erste Fahrt aufzeichnen");
    stage.press(Qt::Key_Return).settle();
    EXPECT_EQ(stage.focusedName(), "Fahrt 1");
    EXPECT_TRUE(focusShows(stage));
}

TEST(FocusHeir, AButtonBusyWithWhatItSentKeepsTheFocusThroughTheDialogOfTheAnswer) {
    QStringList drives{"Fahrt 1"};
    Callback answer;
    for (const bool byKey : {true, false}) {
        SCOPED_TRACE(byKey ? "Enter" : "click");
        Stage stage(Logbook{&drives, &answer}, kSmall);
        tabTo(stage, "Senden");
        stage.press(Qt::Key_Return).settle();
        EXPECT_EQ(stage.focusedName(), "Senden");
        // Must follow the Return above: in the second round `answer` still holds the callback of
        // the first round's page until `send` replaces it.
        answer();
        stage.waitFor("Ticket bereits aktiviert").settle();
        // A failure that a key brought takes no Enter in its first half second.
        if (byKey)
            stage.advance(500ms).press(Qt::Key_Return);
        else
            stage.tap("Weiter");
        stage.waitUntilGone("Ticket bereits aktiviert");
        EXPECT_EQ(stage.focusedName(), "Senden");
        // Shows that both buttons are enabled again and that the Tab order goes on from "Senden".
        EXPECT_EQ(stage.press(Qt::Key_Tab).focusedName(), "Hilfe");
    }
}

TEST(FocusHeir, TabGoesIntoAPageThatAClickOpenedThoughNothingThereIsFocused) {
    QStringList drives{"Fahrt 1", "Fahrt 2"};
    Callback answer;
    Stage stage(Row{TextButton{.label = "Leiste", .onTap = [] {}},
                    Expanded{NavigatorHost{Logbook{&drives, &answer}}}},
                kSmall);
    stage.tap("Fahrt 2");
    // The click leaves no control focused on the new page, so the next Tab has no focused control
    // to start from and must still enter that page rather than go to "Leiste" beside it.
    EXPECT_EQ(stage.focusedName(), "");
    EXPECT_EQ(stage.press(Qt::Key_Tab).focusedName(), "Eintrag löschen");
    // The opened page has a single button, so the next step leaves the host and comes round to
    // "Leiste".
    EXPECT_EQ(stage.press(Qt::Key_Tab).focusedName(), "Leiste");
}

} // namespace
} // namespace quarn
