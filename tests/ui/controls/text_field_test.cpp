/*
 * Types, pastes, deletes and undoes in text fields on a stage, and compares the text of the field,
 * its cursor and what its callbacks report. Many tests run a table of cases, written as small
 * scripts that `test::editFocused` plays into the focused field; in these, words in angle brackets
 * are keys or actions and the rest is typed. The formatter tests go through each case with one
 * line and with three, since both kinds of field must behave alike. The last tests cover forms,
 * and errors that have to stay in view.
 */
#include "tests/support/driver/field_editing.h"
#include "tests/support/driver/stage.h"
#include "ui/controls/chips_input.h"
#include "ui/controls/form.h"
#include "ui/controls/text_field.h"
#include "ui/kit.h"

#include <QClipboard>
#include <QGuiApplication>

#include <gtest/gtest.h>

namespace quarn {
namespace {

using test::Stage;

TEST(TextField, KeepsTextCursorAndFocusThroughARebuild) {
    Notifier store;
    int builds = 0;
    Stage stage(Watch{store, [&] {
                          // The first build has no news. The second puts a text in front of the
                          // field, which moves the field within the column, yet it must keep its
                          // state.
                          return Column{when(++builds > 1, Text{"News"}),
                                        TextField{.label = "Name"}};
                      }});
    // Two steps left put the cursor behind the L. The e typed after the rebuild makes "Lena" only
    // if text, cursor and focus all survived.
    stage.enter("Name", "Lna").press(Qt::Key_Left).press(Qt::Key_Left);
    store.notifyListeners();
    stage.waitFor("News").type("e");
    EXPECT_EQ(stage.control("Name").value, "Lena");
    EXPECT_EQ(stage.control("Name").role, Role::textField);
}

TEST(TextField, ReportsTypingAndEnterButNotWhatTheControllerSets) {
    TextController text;
    QStringList reported;
    Stage stage(
        Column{TextField{.controller = &text,
                         .hint = "Code",
                         .autofocus = true,
                         .onChanged = [&](const QString& now) { reported << now; },
                         .onSubmitted = [&](const QString& now) { reported << now + '!'; }}});
    stage.type("a");
    text.setText("xy");
    // The z lands behind "xy", so the cursor stands at the end of a text that was set. "xy" by
    // itself is missing from the reports, and the exclamation mark tells what came through
    // `onSubmitted`.
    stage.settle().type("z").press(Qt::Key_Return);
    EXPECT_EQ(reported, QStringList({"a", "xyz", "xyz!"}));
}

TEST(TextField, FormatsAndLimitsWithoutLosingTheCursor) {
    for (const int lines : {1, 3}) {
        TextController text("19");
        Stage stage(Column{TextField{.controller = &text,
                                     .maxLines = lines,
                                     .maxLength = 4,
                                     .autofocus = true,
                                     .formatter = InputFormatters::digitsOnly()}});
        // Left puts the cursor between 1 and 9. The 2 goes in, the x is dropped, the 3 makes
        // "1239", and with four characters the field is full, so 4 and 5 are refused. The 9 behind
        // the cursor is not pushed out.
        stage.press(Qt::Key_Left).type("2x345");
        EXPECT_EQ(text.text(), "1239") << lines;
        EXPECT_TRUE(stage.sees("4/4"));
    }
}

TEST(TextField, KeepsTheCursorAfterWhatWasTypedPastedOrDeletedThroughEachFormatter) {
    // `formatter` is a key of the map below, a `maxLength` of 0 sets no limit, and the bar in
    // `expected` marks the cursor.
    struct Case {
        const char* formatter;
        int maxLength;
        QString text, edits, expected;
    };
    // Typed characters are judged one by one, so "a1b2" leaves 12, while a paste with a wrong
    // character is refused whole. A paste that is merely too long is cut to fit: "345" into "12"
    // with a limit of 4 gives "3412". A formatter may also lengthen the text: ß becomes SS, and
    // the cursor moves on by two.
    const Case cases[] = {
        {"digits", 0, "", "a1b2", "12|"},
        {"digits", 0, "19", "<home><right>2x3", "123|9"},
        {"digits", 0, "123", "<home><paste:45>", "45|123"},
        {"digits", 0, "123", "<home><paste:4a5>", "|123"},
        {"digits", 0, "1234", "<home><shift-right><shift-right>9", "9|34"},
        {"digits", 0, "1234", "<home><right><right><backspace>", "1|34"},
        {"digits", 4, "1234", "<home><right>9", "1|234"},
        {"digits", 4, "12", "<home><paste:345>", "34|12"},
        {"digits", 4, "12", "<home><paste:x345y>", "|12"},
        {"capitals", 0, "GRAZ", "<home><right>x", "GX|RAZ"},
        {"capitals", 0, "AB", "<home><right>ß", "ASS|B"},
        {"capitals", 0, "GRAZ", "<end><backspace><backspace>", "GR|"},
        {"decimal", 0, "", "212.5", "212.5|"},
        {"decimal", 0, "", "212,5", "212,5|"},
        {"decimal", 0, "212,5", "<end>.", "212,5.|"},
        {"decimal", 0, "21,5", "<home><right>.", "2.|1,5"},
        {"decimal", 0, "1000,5", "<home><right>.", "1.|000,5"},
        {"decimal", 0, "1", "<end>,000.5", "1,000.5|"},
        {"decimal", 0, "212,5", "<home>,1", ",1|212,5"},
        {"decimal", 0, "2125", "<home><right><right><right>.", "212.|5"},
        {"decimal", 0, "12", "<end><paste:3,4>", "123,4|"},
        {"decimal", 0, "12", "<end><paste:3,4 km>", "12|"},
    };
    const std::map<QString, InputFormatter> formatters = {
        {"digits", InputFormatters::digitsOnly()},
        {"capitals", InputFormatters::upperCase()},
        {"decimal", InputFormatters::decimalNumber()},
    };
    for (const int lines : {1, 3})
        for (const Case& given : cases) {
            SCOPED_TRACE(testing::Message() << given.formatter << ' ' << given.text.toStdString()
                                            << ' ' << given.edits.toStdString() << ' ' << lines);
            TextController text(given.text);
            Stage stage(Column{TextField{.controller = &text,
                                         .maxLines = lines,
                                         .maxLength = given.maxLength,
                                         .autofocus = true,
                                         .formatter = formatters.at(given.formatter)}});
            test::editFocused(stage.settle(), given.edits);
            EXPECT_EQ(test::focusedTextWithCursor(), given.expected);
            // The controller must hold the same text as the field, so the mark for the cursor is
            // taken out before comparing.
            EXPECT_EQ(text.text(), QString(given.expected).remove('|'));
        }
}

// Each case names the formatter, the text before, the edits, the text after and the message shown
// at the end. In "x2" the x is refused with a message, and the 2 that follows is taken and clears
// it again.
TEST(TextField, RefusesWhatItDoesNotTakeAndSaysSoUntilTheNextEdit) {
    // Left out, the letter and the sign would make other numbers of these: 123, 5.
    const std::tuple<QString, QString, QString, QString, QString> cases[] = {
        {"decimal", "", "<paste:12e3>", "", "Keine gültige Zahl"},
        {"decimal", "", "<paste:-5>", "", "Keine gültige Zahl"},
        {"decimal", "1", "<end><paste:000,5>", "1000,5", ""},
        {"decimal", "1", "<end>x", "1", "Keine gültige Zahl"},
        {"decimal", "1", "<end>x2", "12", ""},
        {"digits", "", "<paste:1e3>", "", "Nur Ziffern"},
    };
    const std::map<QString, InputFormatter> formatters = {
        {"digits", InputFormatters::digitsOnly()},
        {"decimal", InputFormatters::decimalNumber()},
    };
    for (const int lines : {1, 3})
        for (const auto& [formatter, before, edits, after, message] : cases) {
            SCOPED_TRACE(edits.toStdString() + ' ' + std::to_string(lines));
            TextController text(before);
            QStringList reported;
            Stage stage(
                Column{TextField{.controller = &text,
                                 .label = "Distanz",
                                 .maxLines = lines,
                                 .autofocus = true,
                                 .formatter = formatters.at(formatter),
                                 .onChanged = [&](const QString& now) { reported << now; }}});
            test::editFocused(stage.settle(), edits);
            stage.settle();
            EXPECT_EQ(text.text(), after);
            EXPECT_EQ(test::focusedTextWithCursor().remove('|'), after);
            // `onChanged` is silent about a refused edit: there are reports exactly when the text
            // differs from the one before.
            EXPECT_EQ(reported.isEmpty(), after == before);
            // Both messages are looked for in each case, so one from the wrong formatter, or one
            // that stayed too long, is noticed too.
            for (const QString refusal : {"Keine gültige Zahl", "Nur Ziffern"})
                EXPECT_EQ(stage.sees(refusal), refusal == message) << refusal.toStdString();
        }
}

TEST(TextField, UndoesAndRedoesThroughAFormatterAsAPlainFieldDoes) {
    // Capitals in groups of four, as a code is written: the formatter adds and drops dashes.
    const auto grouped = [](const QString& text) {
        // Dashes are dropped before grouping, so text that is grouped already comes out the same.
        // "demodemo" becomes "DEMO-DEMO"; the dash goes in front of each group but the first, so
        // none is left at the end.
        const QString bare = text.toUpper().remove('-');
        QString code;
        for (qsizetype at = 0; at < bare.size(); at += 4)
            code += (at > 0 ? "-" : "") + bare.mid(at, 4);
        return code;
    };
    const InputFormatter formatter = [grouped](const TextEditing& edited, const TextEditing&) {
        // The cursor's new place is the length of the grouped text in front of it. With "DEMOx"
        // and the cursor at 5, that part becomes "DEMO-X", and the cursor moves to 6.
        const QString before = grouped(edited.text.left(edited.cursor));
        return TextEditing{grouped(edited.text), before.size()};
    };
    // Each step is typed at once; "demo", then "x", then Ctrl+Z is what a tester tried. A first
    // step "=TEXT" is the text that the field opens with.
    const QStringList scripts[] = {
        {"demo", "x", "<undo>"},
        {"demo", "x", "<undo>", "<redo>"},
        {"demo", "x", "<backspace>", "<undo>", "<undo>", "<redo>", "<redo>"},
        {"ab", "<home>", "c", "<undo>", "<end>", "d", "<undo>", "<redo>"},
        {"demodemo", "<select-all>", "<paste:ab>", "<undo>", "<redo>"},
        // Typing over a selection goes back in one step with what follows it, and brings back
        // what the field opened with.
        {"=DEMO", "<select-all>", "x", "<undo>", "<redo>"},
        {"=DEMO", "<select-all>", "x", "yz", "<undo>", "<undo>", "<redo>"},
        {"=DEMO", "<home>", "<shift-right>", "<shift-right>", "x", "y", "<undo>", "<redo>"},
        {"=DEMO", "<select-all>", "x", "<left>", "y", "<undo>", "<undo>", "<redo>", "<redo>"},
        {"=DEMO", "<select-all>", "<backspace>", "<undo>", "<redo>"},
        {"=DEMO", "<select-all>", "<backspace>", "x", "<undo>", "<redo>"},
        {"=DEMO-DEMO", "<select-all>", "<delete>", "x", "<undo>", "<undo>", "<redo>"},
        {"=DEMO-DEMO", "<select-all>", "<backspace>", "<backspace>", "x", "<undo>", "<undo>"},
        {"=DEMO", "<end>", "<backspace>", "<select-all>", "x", "<undo>", "<undo>"},
        {"=DEMO", "<select-all>", "x", "<backspace>", "<undo>", "<undo>", "<redo>"},
        {"=DEMO", "<select-all>", "<paste:ab>", "<undo>", "<redo>"},
    };
    // The text after each step.
    const auto run = [](QStringList script, int lines, const InputFormatter& format, int limit) {
        // `script` is a copy, so taking off the opening text leaves the table as it is for the
        // next run. The opening text is no step and adds nothing to the result.
        TextController text(script.front().startsWith('=') ? script.takeFirst().mid(1) : "");
        Stage stage(Column{TextField{.controller = &text,
                                     .maxLines = lines,
                                     .maxLength = limit,
                                     .autofocus = true,
                                     .formatter = format}});
        QStringList texts;
        for (const QString& step : script) {
            test::editFocused(stage.settle(), step);
            // The text is noted after every step, so a wrong state in the middle shows even if a
            // later undo or redo hides it.
            texts << text.text();
        }
        return texts;
    };
    for (const int lines : {1, 3})
        for (const QStringList& script : scripts) {
            SCOPED_TRACE(script.join(' ').toStdString() + ' ' + std::to_string(lines));
            // A field without formatter or limit sets the standard, so no expected texts are
            // written down here. The formatted field must pass through the same texts, only
            // grouped.
            QStringList expected = run(script, lines, {}, 0);
            // A limit that nothing reaches keeps a history of its own all the same.
            EXPECT_EQ(run(script, lines, {}, 20), expected);
            // This overwrites `expected`, so the comparison with the plain texts has to come
            // before it. A plain "demo", "demox" turns into "DEMO", "DEMO-X".
            std::ranges::transform(expected, expected.begin(), grouped);
            EXPECT_EQ(run(script, lines, formatter, 0), expected);
        }
}

TEST(TextField, TellsAFormatterWhereTheCursorStoodBeforeTheEdit) {
    // Backspace behind a character and Delete in front of it leave the same text and cursor: only
    // where the cursor stood before tells them apart. A refused edit puts it back there.
    const std::tuple<QString, QString, qsizetype, QString> cases[] = {
        {"aaaa", "<home><right><right><delete>", 2, "aa|aa"},
        {"aaaa", "<home><right><right><right><backspace>", 3, "aaa|a"},
        {"aaaa", "<home><right><shift-right><shift-right>b", 3, "aaa|a"},
        {"aaaa", "<end><left>b", 3, "aaa|a"},
        {"aaaa", "<select-all><paste:b>", 4, "aaaa|"},
    };
    for (const int lines : {1, 3})
        for (const auto& [before, edits, cursor, shown] : cases) {
            SCOPED_TRACE(edits.toStdString() + ' ' + std::to_string(lines));
            // All letters are the same, so the text cannot give away where an edit took place.
            // Delete at 2 and Backspace at 3 both leave "aaa" with the cursor at 2; the formatter
            // has to be told 2 and 3.
            TextController text(before);
            std::vector<qsizetype> given;
            Stage stage(
                Column{TextField{.controller = &text,
                                 .maxLines = lines,
                                 .autofocus = true,
                                 .formatter = [&](const TextEditing&, const TextEditing& previous) {
                                     given.push_back(previous.cursor);
                                     // Returning the previous state refuses the edit.
                                     return previous;
                                 }}});
            test::editFocused(stage.settle(), edits);
            // Exactly one entry: moving the cursor, selecting and putting the old text back must
            // not call the formatter. With a selection, the position is that of its moving end,
            // such as 3 after one step right and two with Shift.
            EXPECT_EQ(given, std::vector<qsizetype>{cursor});
            EXPECT_EQ(test::focusedTextWithCursor(), shown);
            EXPECT_EQ(text.text(), before);
        }
}

TEST(TextField, BlinksACursorInThePrimaryColour) {
    for (const int lines : {1, 3}) {
        Stage stage(Column{TextField{.hint = "Code", .maxLines = lines, .autofocus = true}});
        // The field is empty, so its cursor stands at the left edge of the hint. 10 px down lies
        // within the height of the line.
        const QPoint start = stage.settle().rectOf("Code").topLeft().toPoint() + QPoint(0, 10);
        const QRgb primary = Theme{}.colors.primary.rgb();
        EXPECT_EQ(stage.screenshot().pixel(start), primary) << lines;
        // The first picture caught the cursor while it shows; 600 ms later it must be in its
        // hidden phase.
        EXPECT_NE(stage.advance(600ms).screenshot().pixel(start), primary) << lines;
    }
}

TEST(TextField, GrowsWithItsLinesUpToTheLimit) {
    TextController text;
    Stage stage(Column{TextField{.controller = &text, .hint = "Note", .maxLines = 3}});
    // The field is still found by its hint while it holds text. `settle` has to come between
    // setting the text and measuring, so that the new height is laid out.
    const auto heightWith = [&](const QString& content) {
        text.setText(content);
        return stage.settle().rectOf("Note").height();
    };
    // The height with one line is the unit: three lines take about three of them, and five lines
    // no more than that.
    const double one = heightWith("a");
    EXPECT_NEAR(heightWith("a\nb\nc"), 3 * one, 3);
    EXPECT_NEAR(heightWith("a\nb\nc\nd\ne"), 3 * one, 3);
}

TEST(TextField, HasAnEditMenuThatNeverCopiesAPassword) {
    TextController name("Lena"), password("secret");
    Stage stage(Column{TextField{.controller = &name, .label = "Name"},
                       TextField{.controller = &password, .label = "Passwort", .obscure = true}});
    // The return type is spelled out because a plain `auto` would drop the reference and try to
    // copy the driver.
    const auto menuOf = [&](const QString& field) -> test::Driver& {
        return stage.tapAt(stage.rectOf(field).center(), Qt::RightButton);
    };
    menuOf("Name").tap("Alles auswählen");
    // Cutting empties the field and leaves "Lena" on the clipboard, which the password field
    // pastes further down. The x arrives without another click, so the focus is back in the field
    // once the menu has closed.
    menuOf("Name").tap("Ausschneiden").type("x");
    EXPECT_EQ(name.text(), "x");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "Lena");

    // With the whole password selected, a missing selection cannot be the reason why copying is
    // disabled.
    menuOf("Passwort").tap("Alles auswählen");
    EXPECT_FALSE(menuOf("Passwort").control("Kopieren").enabled);
    // The menu is still open from the check before, so it is not opened again. The paste replaces
    // the selected "secret".
    stage.tap("Einfügen");
    EXPECT_EQ(password.text(), "Lena");
}

TEST(Form, ShowsErrorsOnlyOnceValidatedAndFocusesTheFirst) {
    FormController form;
    const auto required = [](const QString& label) {
        // The validator is called long after `required` has returned, so it holds its own copy of
        // the label. An empty string means that there is no error.
        return TextField{.label = label, .validator = [label](const QString& text) {
                             return text.isEmpty() ? label + " fehlt" : QString();
                         }};
    };
    Stage stage(Form{&form, Column{required("Ort"), required("Land")}});
    EXPECT_FALSE(stage.sees("fehlt"));

    EXPECT_FALSE(form.validate());
    // No field was tapped, so "Graz" reaches the first one only because validating moved the focus
    // there. From then on its error follows the typing, while that of the other field stays.
    stage.waitFor("Ort fehlt").type("Graz");
    EXPECT_FALSE(stage.sees("Ort fehlt"));
    EXPECT_TRUE(stage.sees("Land fehlt"));

    // "Ort" keeps its "Graz", and the empty "Land" is gone from the page, so a field that was
    // removed must no longer count.
    stage.show(Form{&form, Column{required("Ort")}});
    EXPECT_TRUE(form.validate());
}

TEST(TextField, TabBringsItsErrorIntoViewClearOfAFloatingButton) {
    // Errors of two lines, as wide as the page and so under the button wherever it lies.
    const auto error = [](int index) {
        return QString("Fehler %1: gib mindestens einen Ort an, an dem die Fahrt vorbeiführte")
            .arg(index);
    };
    const auto textField = [&error](int index) -> Element {
        return TextField{.label = QString("Feld %1").arg(index), .error = error(index)};
    };
    const auto chipsInput = [&error](int index) -> Element {
        return ChipsInput{.label = QString("Feld %1").arg(index), .error = error(index)};
    };
    // The two lambdas have different types; wrapped in `std::function`, both pairs get the same
    // type, which the list in the loop needs.
    for (const auto& [kind, field] : {std::pair("text fields", std::function(textField)),
                                      std::pair("chips inputs", std::function(chipsInput))}) {
        SCOPED_TRACE(kind);
        const Element button =
            Pressable{.onTap = [] {}, .child = SizedBox{120, 56, Text{"Erstellen"}}};
        Stage stage(Scaffold{.body = ScrollView{.child = Column{times(8, field)}},
                             .floatingButton = button},
                    {400, 350});
        // The button waits while fields lie beneath it; at the end of the page it comes.
        const QRectF cover = stage.press(Qt::Key_End).rectOf("Erstellen");
        // `cover` was measured at the end of the page, where the button shows. Back at the top,
        // the first Tab reaches field 0.
        stage.press(Qt::Key_Home);
        for (int index = 0; index < 8; ++index) {
            stage.press(Qt::Key_Tab);
            ASSERT_EQ(stage.focusedName(), QString("Feld %1").arg(index));
            const Node& error = stage.find(QString("Fehler %1").arg(index));
            SCOPED_TRACE(index);
            // The error, and not just the focused field, has to be whole in view, and it must end
            // above the place where the button appears, even while the button itself is away.
            EXPECT_EQ(error.visibleRectInWindow(), error.rectInWindow());
            EXPECT_LE(error.rectInWindow().bottom(), cover.top());
        }
    }
}

} // namespace
} // namespace quarn
