/*
 * Checks what a text field tells assistive software through Qt's accessibility interfaces: its
 * rectangle, state, text, characters, password mask and focus. The tests build a FieldStage, act
 * through its scroll position, simulated input or the accessible interface itself, and read the
 * result back from the interface or the text controller. Apart from the two on passwords, they run
 * with one line and with three, and both must answer alike. Accessible rectangles are in screen
 * coordinates while expectations count from the window's corner, so rect() converts. Expected
 * positions take the list's visible part to begin 60 pixels below the window's top.
 */
#include "tests/ui/kit/parts.h"
#include "ui/controls/text_field.h"
#include "ui/tree/accessible_editor.h"

namespace quarn::test {
namespace {

/// A field named "Ort" of one line or of three, in the list of `belowHeader`.
struct FieldStage {
    explicit FieldStage(bool multiline, TextField field = {}, const QString& text = "Graz Mitte")
        : text(text), stage(belowHeader(scroll, withLines(field, multiline)), {400, 300}) {}

    // Overwrites the controller, label and line counts but leaves the caller's other options, such
    // as readOnly, obscure or formatter, as given. Equal minimum and maximum pin the height to one
    // line or three. The controller pointer leads into this object, so a FieldStage has to stay
    // where it was built.
    TextField withLines(TextField field, bool multiline) {
        field.controller = &text;
        field.label = "Ort";
        field.minLines = field.maxLines = multiline ? 3 : 1;
        return field;
    }

    QAccessibleInterface& tree() { return *QAccessible::queryAccessibleInterface(&stage.window); }
    /// The field's interface, which also answers for a field out of view.
    QAccessibleInterface& field() {
        // Asks by way of the hosted widget instead of searching the tree at a point, which would
        // not find a field that is scrolled away. Each call also checks that the interface hangs
        // directly beneath the window's.
        QAccessibleInterface* field =
            QAccessible::queryAccessibleInterface(stage.find("Ort").hostedWidget());
        EXPECT_EQ(field->parent(), &tree());
        return *field;
    }
    QPoint origin() const { return stage.window.mapToGlobal(QPoint()); }
    /// Where the field lies in the window.
    QRect rect() { return field().rect().translated(-origin()); }
    QAccessibleTextInterface& textOf() { return *field().textInterface(); }
    QString shownText() { return textOf().text(0, textOf().characterCount()); }

    // The order of these members matters: the stage is built last, from the two controllers, and
    // destroyed first, while they still exist.
    ScrollController scroll;
    TextController text;
    Stage stage;
};

TEST(AccessibleEditor, ReportsOnlyThePartOfItselfThatIsInView) {
    // Where the field goes, in parts of its height: beneath the header, or past the bottom of
    // the window, which cuts the list short.
    struct Case {
        double underHeader;
        double pastBottom;
    } const cases[]{{0, 0}, {0.5, 0}, {0, 0.5}, {1.5, 0}};
    for (const bool multiline : {false, true})
        for (const Case& tried : cases) {
            SCOPED_TRACE(testing::Message()
                         << multiline << ' ' << tried.underHeader << ' ' << tried.pastBottom);
            FieldStage field(multiline);
            const QRect whole = field.rect();
            ASSERT_GT(whole.top(), 60);
            // Scrolling by top minus 60 brings the field's top edge to the header's lower edge,
            // and the fraction of its height then slides it beneath. With top 200, height 40 and
            // 0.5 that is 140 + 20 = 160, which puts the field at 40 to 79, with the part from 60
            // down in view.
            const int scrolled = tried.underHeader > 0
                                     ? whole.top() - 60 + int(tried.underHeader * whole.height())
                                     : 0;
            field.scroll.jumpTo(scrolled);
            // The window is made to end inside the field: with top 200, height 40 and 0.5 it
            // becomes 220 high. No scrolling enters here, since no case combines both kinds of
            // cut.
            const int bottom = whole.top() + int(tried.pastBottom * whole.height());
            if (tried.pastBottom > 0)
                field.stage.resize(400, bottom);
            field.stage.settle();

            // Only the 1.5 case gets here, where the whole field and half its height again have
            // gone beneath the header.
            const bool away = tried.underHeader >= 1;
            // All of it where it lies, once none of it is in view.
            QRect expected = whole.translated(0, -scrolled);
            if (!away)
                expected.setTop(std::max(expected.top(), 60));
            // QRect's bottom is the last row inside, so a window 220 high shows rows up to 219.
            if (tried.pastBottom > 0)
                expected.setBottom(bottom - 1);
            EXPECT_EQ(field.rect(), expected);
            const QAccessible::State state = field.field().state();
            EXPECT_EQ(state.offscreen, away);
            EXPECT_EQ(state.invisible, away);
            if (away)
                continue;
            // The rectangle is already cut to the visible part, so its centre is a point where the
            // field can really be hit. Both it and childAt use screen coordinates, so nothing is
            // converted.
            const QPoint centre = field.field().rect().center();
            EXPECT_EQ(field.tree().childAt(centre.x(), centre.y()), &field.field());
        }
}

TEST(AccessibleEditor, KeepsTheFocusOutOfViewButReportsItselfOffscreen) {
    for (const bool multiline : {false, true}) {
        SCOPED_TRACE(multiline);
        FieldStage field(multiline);
        const QRect whole = field.rect();
        // The focus has to be taken while the field is still in view, as the tap needs something
        // to hit.
        field.stage.tap("Ort").settle();
        // Scrolling by the bottom row moves that row to 0 in the window, above the 60 where the
        // list starts, so no part of the field remains visible.
        field.scroll.jumpTo(whole.bottom());
        field.stage.settle();

        // The reference is kept across both jumps, so the test also relies on the interface
        // staying the same object while the field leaves and returns.
        QAccessibleInterface& editor = field.field();
        EXPECT_EQ(field.tree().focusChild(), &editor);
        const QAccessible::State state = editor.state();
        EXPECT_TRUE(state.focused);
        EXPECT_TRUE(state.offscreen);
        EXPECT_TRUE(state.invisible);
        // Where it lies, above the list's top.
        EXPECT_EQ(field.rect(), whole.translated(0, -whole.bottom()));

        field.scroll.jumpTo(0);
        field.stage.settle();
        EXPECT_FALSE(editor.state().offscreen || editor.state().invisible);
        EXPECT_EQ(field.rect(), whole);
    }
}

TEST(AccessibleEditor, TellsItsTextCaretSelectionAndCharacters) {
    for (const bool multiline : {false, true}) {
        SCOPED_TRACE(multiline);
        FieldStage field(multiline);
        QAccessibleInterface& editor = field.field();
        QAccessibleTextInterface& text = field.textOf();
        EXPECT_EQ(editor.role(), QAccessible::EditableText);
        EXPECT_EQ(editor.text(QAccessible::Name), "Ort");
        EXPECT_EQ(editor.text(QAccessible::Value), "Graz Mitte");
        EXPECT_EQ(field.shownText(), "Graz Mitte");
        // An end of -1 stands for the end of the text, so this reads from the M at offset 5
        // onwards.
        EXPECT_EQ(text.text(5, -1), "Mitte");
        const QAccessible::State state = editor.state();
        EXPECT_TRUE(state.editable && state.focusable && !state.readOnly && !state.passwordEdit);
        EXPECT_EQ(state.multiLine, multiline);

        // Selects "Mit", offsets 5 up to but not including 8. The caret is then expected at the
        // selection's end.
        text.setSelection(0, 5, 8);
        int start = 0;
        int end = 0;
        text.selection(0, &start, &end);
        EXPECT_EQ(std::pair(start, end), std::pair(5, 8));
        EXPECT_EQ(text.selectionCount(), 1);
        EXPECT_EQ(text.cursorPosition(), 8);
        text.removeSelection(0);
        EXPECT_EQ(text.selectionCount(), 0);
        text.setCursorPosition(2);
        EXPECT_EQ(text.cursorPosition(), 2);
        // Offset 7 is the first t of "Mitte", so the word around it is found from its middle, not
        // just from its start.
        EXPECT_EQ(text.textAtOffset(7, QAccessible::WordBoundary, &start, &end), "Mitte");

        // Each character lies right of the one before, and answers for its own middle.
        const QRect whole = editor.rect();
        // Starts one pixel outside, so that the first character may lie right at the field's left
        // edge and still pass the strict comparison. The comparison also needs the text to fit on
        // one visual line, since a wrapped character would jump back to the left.
        int left = whole.left() - 1;
        for (int offset = 0; offset < text.characterCount(); ++offset) {
            SCOPED_TRACE(offset);
            const QRect character = text.characterRect(offset);
            EXPECT_TRUE(whole.contains(character))
                << testing::PrintToString(character) << " in " << testing::PrintToString(whole);
            EXPECT_GT(character.left(), left);
            left = character.left();
            if (character.width() > 1)
                EXPECT_EQ(text.offsetAtPoint(character.center()), offset);
        }
        // QRect's bottomRight is still inside the rectangle; one pixel further each way is
        // outside, where no character may answer.
        EXPECT_EQ(text.offsetAtPoint(whole.bottomRight() + QPoint(1, 1)), -1);
    }
}

TEST(AccessibleEditor, EditsAsTypingWouldUnlessReadOnly) {
    // Capitals, as a field of number plates would have them.
    const InputFormatter capitals = InputFormatters::upperCase();
    for (const bool multiline : {false, true})
        for (const bool readOnly : {false, true}) {
            SCOPED_TRACE(testing::Message() << multiline << ' ' << readOnly);
            FieldStage field(multiline, {.readOnly = readOnly, .formatter = capitals}, "GRAZ");
            // The interface must be there for a read-only field too, because the edits below are
            // tried on it and must leave the text alone.
            QAccessibleEditableTextInterface& editable = *field.field().editableTextInterface();
            // The offsets build on one another: "GRAZ" becomes "GRAZ MITTE", then "LINZ MITTE",
            // and deleting offset 4 takes out the space. The small letters passed in come out as
            // capitals because the formatter applies to these edits as well.
            editable.insertText(4, " mitte");
            editable.replaceText(0, 4, "linz");
            editable.deleteText(4, 5);
            field.stage.settle();
            EXPECT_EQ(field.text.text(), readOnly ? "GRAZ" : "LINZMITTE");
            EXPECT_EQ(field.shownText(), field.text.text());
            EXPECT_EQ(field.field().state().readOnly, readOnly);
            EXPECT_EQ(field.field().state().editable, !readOnly);
        }
}

TEST(AccessibleEditor, APasswordShowsOnlyItsMask) {
    FieldStage field(false, {.obscure = true}, "geheim");
    QAccessibleInterface& editor = field.field();
    EXPECT_EQ(editor.role(), QAccessible::EditableText);
    EXPECT_TRUE(editor.state().passwordEdit);
    field.field().editableTextInterface()->insertText(6, "7");
    field.stage.settle();
    // The controller holds the real text, which shows that the edit arrived; without this, seven
    // mask characters alone would not prove what was inserted.
    ASSERT_EQ(field.text.text(), "geheim7");
    EXPECT_EQ(field.shownText(), QString(7, u'•'));
    EXPECT_EQ(editor.text(QAccessible::Value), QString(7, u'•'));
    EXPECT_EQ(field.textOf().characterCount(), 7);
}

/// The texts that screen readers were told had been typed.
QStringList& toldAsTyped() {
    // Static because an update handler is a plain function pointer, so the recording lambda cannot
    // capture a list. It outlives each round of the test, which therefore clears it.
    static QStringList told;
    return told;
}

TEST(AccessibleEditor, TellsOfTypingIntoAPasswordOnlyByItsMask) {
    for (const bool obscure : {false, true}) {
        SCOPED_TRACE(obscure);
        FieldStage field(false, {.obscure = obscure}, "");
        // What the tree has installed, with a recorder in place of the platform's bridge beneath.
        QAccessible::installUpdateHandler([](QAccessibleEvent* event) {
            if (event->type() == QAccessible::TextInserted)
                toldAsTyped() << static_cast<QAccessibleTextInsertEvent*>(event)->textInserted();
        });
        // The recorder must be installed before this call, so that it is the handler lying
        // beneath. Installing a null handler next returns the one on top, which the test then
        // calls directly with an event of its own.
        maskPasswordEvents();
        const QAccessible::UpdateHandler tree = QAccessible::installUpdateHandler(nullptr);
        toldAsTyped().clear();
        // As the line edit tells of what was typed, though only while a screen reader listens.
        QAccessibleTextInsertEvent typed(field.stage.find("Ort").hostedWidget(), 0, "ab");
        tree(&typed);
        EXPECT_EQ(toldAsTyped(), QStringList{obscure ? "••" : "ab"});
    }
}

TEST(AccessibleEditor, TakesTheFocusFromAScreenReaderAlsoOutOfView) {
    for (const bool multiline : {false, true}) {
        SCOPED_TRACE(multiline);
        FieldStage field(multiline);
        // Far enough to take the field out of view, which the assertion on its state confirms
        // before the focus is requested.
        field.scroll.jumpTo(400);
        field.stage.settle();
        ASSERT_TRUE(field.field().state().invisible);
        field.field().actionInterface()->doAction(QAccessibleActionInterface::setFocusAction());
        field.stage.settle();
        EXPECT_EQ(field.stage.focusedName(), "Ort");
        EXPECT_TRUE(field.field().state().focused);
        // Typing shows that the focus is real and not merely reported; the letters land behind the
        // existing text.
        field.stage.type("er");
        EXPECT_EQ(field.text.text(), "Graz Mitteer");
    }
}

} // namespace
} // namespace quarn::test
