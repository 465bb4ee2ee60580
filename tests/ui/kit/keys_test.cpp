#include "tests/ui/kit/parts.h"

#include <QKeyEvent>

namespace quarn::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Keys : testing::Test {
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
    stage.navigator.push(form);
    stage.settle().keyRepeat(Qt::Key_A, 4);
    EXPECT_EQ(stage.control("Nachher").value, "");
    stage.keyUp(Qt::Key_A).type("b");
    EXPECT_EQ(stage.control("Nachher").value, "b");

    // Pressed while the page was on its way, before its first frame.
    stage.navigator.push(next);
    stage.keyDown(Qt::Key_Return).keyUp(Qt::Key_Return);
    EXPECT_THAT(log, IsEmpty());
    stage.settle().press(Qt::Key_Return);
    EXPECT_THAT(log, ElementsAre("next"));
}

TEST_F(Keys, AKeyHeldWhileTheWindowIsBusyStaysHeldThoughItsRepeatsAreNotMarked) {
    Stage stage(Column{field("Ticketcode")});
    const Element confirmation = Column{Pressable{.onTap = note("bound"),
                                                  .autofocus = true,
                                                  .commits = true,
                                                  .child = Padding{8, Text{"Fortfahren"}}}};
    stage.tap("Ticketcode").keyDown(Qt::Key_Return);
    stage.navigator.push(confirmation);
    // Long enough for a commit to be let through, if the key were taken for a fresh one.
    stage.settle().advance(700ms).keyRepeat(Qt::Key_Return, 1).keyRepeat(Qt::Key_Return, 3, false);
    EXPECT_EQ(stage.focusedName(), "Fortfahren");
    EXPECT_THAT(log, IsEmpty());

    stage.keyUp(Qt::Key_Return).press(Qt::Key_Return);
    EXPECT_THAT(log, ElementsAre("bound"));
}

TEST_F(Keys, AControlThatCommitsTakesKeysOnlyAMomentAfterItsPageCameToTheFront) {
    const auto confirmation = [this] {
        return Center{Pressable{.onTap = note("bound"),
                                .autofocus = true,
                                .commits = true,
                                .child = Padding{8, Text{"Fortfahren"}}}};
    };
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
        stage.settle().press(Qt::Key_Return).press(Qt::Key_Space);
        EXPECT_THAT(log, IsEmpty());
        stage.advance(500ms).press(Qt::Key_Return);
        EXPECT_THAT(log, ElementsAre("bound"));

        // Back in front after a dialog over it, it waits again.
        showDialog(stage.context(), Text{"Hinweis"});
        stage.settle().advance(500ms).press(Qt::Key_Escape).press(Qt::Key_Return);
        EXPECT_EQ(stage.focusedName(), "Fortfahren");
        EXPECT_THAT(log, ElementsAre("bound"));

        // A click needs no wait.
        stage.navigator.pop();
        stage.navigator.push(kind.make(confirmation()));
        stage.tapAtOnce("Fortfahren");
        EXPECT_THAT(log, ElementsAre("bound", "bound"));
    }
}

TEST_F(Keys, APageOpenedByTheKeyboardFocusesItsFirstControl) {
    const Element settings = Builder{[](Context& context) {
        return Column{button("Design", [&context] {
            context.navigator().push(Column{Text{"Seite"}, button("Hell"), button("Dunkel")});
        })};
    }};
    for (const bool byKeyboard : {true, false}) {
        SCOPED_TRACE(byKeyboard ? "keyboard" : "click");
        Stage stage(settings);
        if (byKeyboard)
            stage.press(Qt::Key_Tab).press(Qt::Key_Return);
        else
            stage.tap("Design");
        EXPECT_EQ(stage.waitFor("Seite").focusedName(), byKeyboard ? "Hell" : "");
        EXPECT_EQ(stage.press(Qt::Key_Tab).focusedName(), byKeyboard ? "Dunkel" : "Hell");
    }
}

TEST_F(Keys, APageOpenedByTheKeyboardShowsTheControlThatAskedForTheFocus) {
    // Like the confirmation of a ticket in a small window: its button lies below the fold.
    const Element start = Builder{[](Context& context) {
        return Column{button("Weiter", [&context] {
            context.navigator().push(
                ScrollView{.child = Column{block("Gruß", {}, 500),
                                           Pressable{.onTap = [] {},
                                                     .autofocus = true,
                                                     .child = Padding{8, Text{"Ja"}}}}});
        })};
    }};
    for (const bool byKeyboard : {true, false}) {
        SCOPED_TRACE(byKeyboard ? "keyboard" : "click");
        Stage stage(start, {400, 350});
        if (byKeyboard)
            stage.press(Qt::Key_Tab).press(Qt::Key_Return);
        else
            stage.tap("Weiter");
        stage.waitFor("Gruß").settle();
        EXPECT_EQ(stage.focusedName(), "Ja");
        // Only the keyboard needs to see it; a click leaves the page at its start.
        EXPECT_EQ(stage.rectOf("Gruß").top() < 0, byKeyboard);
        if (byKeyboard)
            EXPECT_LE(stage.rectOf("Ja").bottom(), 350);
    }
}

TEST_F(Keys, AClickFocusesTheControlUnmarkedSoThatTabGoesOnFromThere) {
    Stage stage(Column{button("Regen"), button("Schnee"), button("Nebel")});
    stage.press(Qt::Key_Tab).tap("Schnee");
    EXPECT_EQ(stage.focusedName(), "Schnee");
    EXPECT_FALSE(stage.root().focus().showsFocus());
    EXPECT_EQ(stage.press(Qt::Key_Tab).focusedName(), "Nebel");
}

TEST_F(Keys, APageThatHoldsTheKeysKeepsThemWhenOneOfItsControlsIsClicked) {
    Stage stage(Focus{.autofocus = true,
                      .onKey =
                          [this](const QKeyEvent& key) {
                              if (!isKey(key, Qt::Key_Return))
                                  return false;
                              log << "page";
                              return true;
                          },
                      .child = Column{button("Antwort A", note("A"))}});
    stage.tap("Antwort A").press(Qt::Key_Return);
    EXPECT_THAT(log, ElementsAre("A", "page"));
}

} // namespace
} // namespace quarn::test
