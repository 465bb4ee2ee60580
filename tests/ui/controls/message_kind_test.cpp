/*
 * Checks when a message takes Enter and when it holds it back, depending on its kind, what carries
 * it and whether a key or a click brought it. `kCarriers` brings six ways of telling something to
 * the one signature `Show`, so `Form` can open any of them from its button. The first test runs
 * all kinds through all carriers; the others cover a banner built into the page and a question
 * whose answers differ. Counters and lists in the tests record which taps got through.
 */
#include "tests/support/driver/stage.h"
#include "ui/controls/buttons.h"
#include "ui/controls/dialog.h"
#include "ui/controls/snack_bar.h"
#include "ui/controls/text_field.h"
#include "ui/kit.h"

#include <gtest/gtest.h>

namespace quarn {
namespace {

using test::Stage;

// A message cannot be made without saying what it is.
static_assert(!std::is_default_constructible_v<MessageKind>);
// These types contain a kind, and without a default for it they have none either. Giving such a
// member an initial value would stop the build here.
static_assert(!std::is_default_constructible_v<Dialog>);
static_assert(!std::is_default_constructible_v<AlertDialog>);
static_assert(!std::is_default_constructible_v<BottomSheet>);
static_assert(!std::is_default_constructible_v<SnackBar>);
static_assert(!std::is_default_constructible_v<Message>);

using Show = std::function<void(Context&, MessageKind, Callback)>;

/// Closes the dialog or sheet of `context`, then runs `then`.
Callback closeThen(Context& context, Callback then) {
    // Needs the context inside the dialog or sheet, because `route()` is asked of it when the
    // button is tapped. The route closes before `then` runs, and an empty `then` is skipped, so a
    // caller may want the closing alone.
    return [&context, then] {
        context.route().close();
        if (then)
            then();
    };
}

/// Each way of telling something, with "Weiter" to go on, which runs `done`.
const std::pair<const char*, Show> kCarriers[] = {
    {"dialog",
     [](Context& context, MessageKind kind, Callback done) {
         // A Builder, because the button has to close the route of the dialog and not that of the
         // page. `kind` and `done` are captured by value, since the content may be built after
         // this function has returned.
         showDialog(context, Builder{[kind, done](Context& dialog) {
                        return Dialog{.kind = kind,
                                      .child = TextButton{.label = "Weiter",
                                                          .onTap = closeThen(dialog, done),
                                                          .autofocus = true}};
                    }});
     }},
    {"alert dialog",
     [](Context& context, MessageKind kind, Callback done) {
         // Names no control to focus and so leaves that to the alert dialog, unlike the plain
         // dialog above, which asks for it with `autofocus`.
         showDialog(
             context, Builder{[kind, done](Context& dialog) {
                 return AlertDialog{
                     .kind = kind,
                     .title = "Bescheid",
                     .actions = {TextButton{.label = "Weiter", .onTap = closeThen(dialog, done)}}};
             }});
     }},
    {"field in a dialog",
     [](Context& context, MessageKind kind, Callback done) {
         showDialog(context, Builder{[kind, done](Context& dialog) {
                        return Dialog{.kind = kind,
                                      .child =
                                          TextField{.label = "Weiter",
                                                    .autofocus = true,
                                                    .onSubmitted = [&dialog, done](const QString&) {
                                                        // A field reports Enter through `onSubmitted`, which
                                                        // passes the text, so `closeThen` does not fit and
                                                        // its two steps are written out. `done` is called
                                                        // unchecked and must not be empty.
                                                        dialog.route().close();
                                                        done();
                                                    }}};
                    }});
     }},
    {"link in a dialog",
     [](Context& context, MessageKind kind, Callback done) {
         // The link asks for no focus of its own; the test tabs until it has it.
         showDialog(context, Builder{[kind, done](Context& dialog) {
                        return Dialog{.kind = kind,
                                      .child = Text{.spans = {{.text = "Weiter",
                                                               .onTap = closeThen(dialog, done)}}}};
                    }});
     }},
    {"sheet",
     [](Context& context, MessageKind kind, Callback done) {
         showBottomSheet(context, Builder{[kind, done](Context& sheet) {
                             return BottomSheet{.kind = kind,
                                                .child = TextButton{.label = "Weiter",
                                                                    .onTap = closeThen(sheet, done),
                                                                    .autofocus = true}};
                         }});
     }},
    {"snack bar",
     [](Context& context, MessageKind kind, Callback done) {
         // Stays until closed, so it cannot run out while the test is still tabbing to its action
         // or letting time pass. The action runs `done` directly, with no route to close.
         showSnackBar(context, {.kind = kind,
                                .content = "Bescheid",
                                .actionLabel = "Weiter",
                                .onAction = done,
                                .duration = SnackBar::untilClosed});
     }},
};

/// A small form of its own, whose button tells something in answer.
struct Form {
    Show show;
    MessageKind kind;
    Callback done;

    Element build(Context& context) const {
        // The field gives the tests a place to click from which the keyboard can go on to the
        // button, so that a key and not a click opens the message.
        return Column{TextField{.label = "Name"},
                      FilledButton{.label = "Senden",
                                   .onTap = [&context, *this] { show(context, kind, done); }}};
    }
};

// Three kinds, six carriers and two ways of opening make 36 runs, each on its own stage; the trace
// names the one that failed.
TEST(Message, TakesEnterAsItsKindSaysWhereverItIsShown) {
    const struct {
        MessageKind kind;
        bool heldAfterAKey;
    } kinds[]{
        {MessageKind::failure, true}, {MessageKind::question, false}, {MessageKind::notice, false}};
    for (const auto& [kind, heldAfterAKey] : kinds) {
        for (const auto& [carrier, show] : kCarriers) {
            for (const bool byKey : {true, false}) {
                SCOPED_TRACE(std::string(carrier) + ", kind " + std::to_string(kind.value()) +
                             (byKey ? ", by a key" : ", by a click"));
                int done = 0;
                Stage stage(Form{show, kind, [&done] { ++done; }}, {400, 350});
                if (byKey) {
                    stage.tap("Name");
                    while (stage.focusedName() != "Senden")
                        stage.press(Qt::Key_Tab);
                    stage.press(Qt::Key_Return);
                } else {
                    stage.tap("Senden");
                }
                stage.waitFor("Weiter");
                // Carriers that focus "Weiter" themselves skip this loop. For the others these
                // Tabs are keys as well, yet a message that a click brought must still take Enter
                // at once: what counts is how it came.
                while (stage.focusedName() != "Weiter")
                    stage.press(Qt::Key_Tab);
                stage.press(Qt::Key_Return);
                // A failure brought by a key leaves `done` at 0 for now. The same failure after a
                // click, or a question brought by a key, gives 1 at once.
                const bool held = heldAfterAKey && byKey;
                EXPECT_EQ(done, held ? 0 : 1);
                if (held) {
                    // The Enter that was held back neither closed the message nor moved the focus,
                    // so after half a second the same key on the same button works.
                    stage.advance(500ms).press(Qt::Key_Return);
                    EXPECT_EQ(done, 1) << "once it has been there a moment";
                }
            }
        }
    }
}

// A banner on the page arrives as it is first shown, and holds as a dialog does.
TEST(Message, ABannerOnThePageHoldsByItsKind) {
    for (const MessageKind kind : {MessageKind::failure, MessageKind::notice}) {
        SCOPED_TRACE(kind.value());
        int done = 0;
        // Setting this makes `Watch` build the page again with the banner in it, so the message
        // appears in place and opens no route.
        Observable<bool> shown(false);
        Stage stage(
            Watch{shown,
                  [&] {
                      return Column{
                          TextField{.label = "Name"},
                          FilledButton{.label = "Senden", .onTap = [&] { shown.set(true); }},
                          when(shown.value(), [&] {
                              return Message{
                                  kind, TextButton{.label = "Weiter", .onTap = [&] { ++done; }}};
                          })};
                  }},
            {400, 350});
        stage.tap("Name").press(Qt::Key_Tab).press(Qt::Key_Return);
        // The banner leaves the focus on "Senden"; one Tab leads from there to its button.
        stage.waitFor("Weiter").press(Qt::Key_Tab);
        ASSERT_EQ(stage.focusedName(), "Weiter");
        stage.press(Qt::Key_Return);
        EXPECT_EQ(done, kind == MessageKind::failure ? 0 : 1);
    }
}

// A question opens on its safe choice, which takes Enter at once; its answer that acts waits,
// however the question came.
TEST(Message, AQuestionHoldsOnlyTheAnswerThatCommits) {
    for (const bool byKey : {true, false}) {
        SCOPED_TRACE(byKey);
        QStringList ran;
        // Leaves the callback it is handed unused, which is why `Form` gets an empty one below.
        // Each answer writes its own word into `ran` instead.
        const Show ask = [&ran](Context& context, MessageKind kind, Callback) {
            showDialog(context, Builder{[&ran, kind](Context& dialog) {
                           // `DefaultFocus` puts the focus on the first action, where an alert
                           // would otherwise start on its last, and `commits` marks the answer to
                           // be held.
                           return AlertDialog{
                               .kind = kind,
                               .title = "Löschen?",
                               .actions = {
                                   DefaultFocus{TextButton{
                                       .label = "Abbrechen",
                                       .onTap = closeThen(dialog, [&ran] { ran << "kept"; })}},
                                   TextButton{.label = "Löschen",
                                              .onTap = closeThen(dialog, [&ran] { ran << "gone"; }),
                                              .commits = true}}};
                       }});
        };
        Stage stage(Form{ask, MessageKind::question, {}}, {400, 350});
        // Used twice on the same stage, so the question must have gone before the second call;
        // otherwise the wait would be met by the old one.
        const auto open = [&] {
            if (byKey)
                stage.tap("Name").press(Qt::Key_Tab).press(Qt::Key_Return);
            else
                stage.tap("Senden");
            stage.waitFor("Löschen?");
        };
        open();
        stage.press(Qt::Key_Return).waitUntilGone("Löschen?");
        EXPECT_EQ(ran, QStringList{"kept"});
        open();
        // Unlike a failure, the committing answer waits after a click as well: `ran` must stay at
        // "kept" in both rounds of the loop.
        stage.press(Qt::Key_Tab).press(Qt::Key_Return);
        EXPECT_EQ(ran, QStringList{"kept"});
        // Half a second later the same button takes Enter, and "gone" joins the earlier entry.
        stage.advance(500ms).press(Qt::Key_Return).waitUntilGone("Löschen?");
        EXPECT_EQ(ran, (QStringList{"kept", "gone"}));
    }
}

} // namespace
} // namespace quarn
