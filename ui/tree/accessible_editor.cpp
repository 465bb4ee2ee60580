/*
 * Presents the line and text edits that nodes host to screen readers, as text fields without
 * children. A shared base answers Qt's text interfaces: it brings offsets into range, masks
 * passwords and takes position, visibility and focus from the host node, while a subclass for each
 * kind of widget reads, selects, edits and measures. Change events take another path: once
 * maskPasswordEvents() has run, an update handler replaces a password's characters in them before
 * they travel on, so that events tell no more than queries do.
 */
#include "ui/tree/accessible_editor.h"

#include "ui/tree/accessible_tree.h"
#include "ui/tree/root_widget.h"

#include <QAccessibleWidget>
#include <QLineEdit>
#include <QTextBlock>
#include <QTextEdit>

namespace quarn {
namespace {

/// All that a password field tells of a character.
constexpr QChar maskCharacter = u'\u2022';

// Searches depth first, `node` itself included; null if none of them hosts the widget.
Node* findHost(Node& node, const QWidget& widget) {
    if (node.hostedWidget() == &widget)
        return &node;
    for (const NodePtr& child : node.childNodes())
        if (Node* host = findHost(*child, widget))
            return host;
    return nullptr;
}

/// What the editors of one line and of several share. Offsets count the UTF-16 units of the
/// editor's plain text; a password field shows a mask of as many characters in its place.
class AccessibleEditor : public QAccessibleWidget,
                         public QAccessibleTextInterface,
                         public QAccessibleEditableTextInterface {
public:
    explicit AccessibleEditor(QWidget& editor)
        : QAccessibleWidget(&editor, QAccessible::EditableText) {}

    // Each interface is a base subobject with its own address, so `this` must be cast to that base
    // before it becomes a void pointer; the caller casts it straight back to the interface.
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        if (type == QAccessible::EditableTextInterface)
            return static_cast<QAccessibleEditableTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    // The text is the editor's own; its viewport and scroll bars are no elements of their own.
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }

    // Without a host, the widget's own geometry has to do.
    QRect rect() const override {
        const Node* host = this->host();
        return host ? accessibleRect(*host) : QAccessibleWidget::rect();
    }

    QString text(QAccessible::Text kind) const override {
        return kind == QAccessible::Value ? shownText() : QAccessibleWidget::text(kind);
    }

    /// An editor out of view that has the focus stays shown as a widget, since it would lose the
    /// focus otherwise; a screen reader still learns that it is out of view.
    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.editable = !isReadOnly();
        state.readOnly = isReadOnly();
        state.selectableText = true;
        state.multiLine = isMultiLine();
        state.passwordEdit = isObscured();
        if (const Node* host = this->host()) {
            const bool inView = host->isReachable() && !host->visibleRectInWindow().isEmpty();
            state.offscreen = !inView;
            // This only adds to what Qt reports: a widget that is hidden itself stays invisible
            // even if its host is in view.
            state.invisible = state.invisible || !inView;
        }
        return state;
    }

    /// The focus goes through the node, which also brings a hidden editor back.
    void doAction(const QString& name) override {
        // Qt handles every other action, and this one too while there is no host. With a host that
        // is unreachable, blocked or not focusable, the request is dropped rather than passed to
        // Qt, which would focus the widget past the node.
        Node* host = this->host();
        if (!host || name != setFocusAction())
            QAccessibleWidget::doAction(name);
        else if (host->isReachable() && !host->isInputBlocked() && host->isFocusable())
            host->requestFocus();
    }

    void selection(int index, int* start, int* end) const override {
        // Only index 0 can exist, and only if it spans something; otherwise both ends are 0.
        const auto [from, to] = selected();
        const bool exists = index == 0 && from != to;
        *start = exists ? from : 0;
        *end = exists ? to : 0;
    }

    int selectionCount() const override {
        const auto [from, to] = selected();
        return from != to ? 1 : 0;
    }

    // An editor has one selection at most.
    void addSelection(int start, int end) override { setSelection(0, start, end); }

    // Collapsing the selection onto the caret clears it without moving the caret.
    void removeSelection(int index) override {
        if (index == 0)
            select(cursorPosition(), cursorPosition());
    }

    // `start` becomes the anchor and `end` the caret, so their order is kept; 0 and -1 select the
    // whole text.
    void setSelection(int index, int start, int end) override {
        if (index == 0)
            select(offsetIn(start), offsetIn(end));
    }

    // The caret may count characters that are not shown: a line edit in NoEcho mode displays an
    // empty text, which brings this to 0.
    int cursorPosition() const override { return std::min(caret(), characterCount()); }
    void setCursorPosition(int position) override {
        select(offsetIn(position), offsetIn(position));
    }

    // An end before the start gives an empty text. Without the lower bound, text(3, 2) would ask
    // mid() for -1 characters, which means all the rest.
    QString text(int start, int end) const override {
        const int from = offsetIn(start);
        return shownText().mid(from, std::max(0, offsetIn(end) - from));
    }

    int characterCount() const override { return int(shownText().size()); }

    // Offsets outside the text give an empty rectangle, on which offsetAtPoint() relies; the
    // others are moved from the editor's coordinates to the screen's.
    QRect characterRect(int offset) const override {
        if (offset < 0 || offset >= characterCount())
            return {};
        return characterRectInEditor(offset).translated(widget()->mapToGlobal(QPoint()));
    }

    /// The character under `point`, rather than the nearest place between two, as the editor
    /// answers.
    int offsetAtPoint(const QPoint& point) const override {
        const QPoint inEditor = widget()->mapFromGlobal(point);
        if (!widget()->rect().contains(inEditor) || characterCount() == 0)
            return -1;
        // The nearest boundary has the wanted character on one side or the other. In the right
        // half of character 3 it is 4, so 3 is tried first and found; in the left half it is 3, so
        // 2 fails and then 3 is found.
        const int nearest = std::clamp(boundaryAt(inEditor), 0, characterCount());
        // These may be -1 and the character count, whose empty rectangles contain no point.
        for (const int offset : {nearest - 1, nearest})
            if (characterRect(offset).contains(point))
                return offset;
        return -1;
    }

    // Brings the host as a whole into view, whichever characters are asked for.
    void scrollToSubstring(int, int) override {
        if (const Node* host = this->host())
            host->ensureVisible();
    }

    // The whole text is reported as a single run without attributes.
    QString attributes(int, int* start, int* end) const override {
        *start = 0;
        *end = characterCount();
        return {};
    }

    // Deleting is replacing with nothing, and inserting is replacing an empty range, so the checks
    // in replaceText() cover all three.
    void deleteText(int start, int end) override { replaceText(start, end, {}); }
    void insertText(int offset, const QString& text) override { replaceText(offset, offset, text); }

    /// As typing would, so that undo, a length limit and the field's formatter all apply.
    void replaceText(int start, int end, const QString& text) override {
        // The node can rule out an edit that the widget alone would accept, as when its input is
        // blocked.
        const Node* host = this->host();
        if (isReadOnly() || !widget()->isEnabled() ||
            (host && (!host->isReachable() || host->isInputBlocked())))
            return;
        // The list, since a pair of two temporaries would return references to them.
        const auto [from, to] = std::minmax({offsetIn(start), offsetIn(end)});
        // The range is in order and within the text by now, as the subclasses expect: a call with
        // 7 and 3 replaces 3 to 7.
        replace(from, to, text);
    }

protected:
    // Its length bounds every offset, even where the mask hides its characters.
    virtual QString plainText() const = 0;
    // Decides both the mask and the passwordEdit state, by which maskedCopy() recognises a
    // password field.
    virtual bool isObscured() const = 0;
    virtual bool isReadOnly() const = 0;
    virtual bool isMultiLine() const = 0;
    // As the widget counts it; cursorPosition() limits it to the shown text.
    virtual int caret() const = 0;
    /// Where the selection starts and ends; the caret twice without one.
    virtual std::pair<int, int> selected() const = 0;
    // Equal arguments only place the caret; a `cursor` before `anchor` selects backwards.
    virtual void select(int anchor, int cursor) = 0;
    virtual void replace(int start, int end, const QString& text) = 0;
    // In the coordinates of the editor widget, not of a viewport inside it, since characterRect()
    // maps from the widget to the screen.
    virtual QRect characterRectInEditor(int offset) const = 0;
    /// The place between two characters that is nearest to `point`.
    virtual int boundaryAt(QPoint point) const = 0;

private:
    QString shownText() const {
        const QString text = plainText();
        return isObscured() ? QString(text.size(), maskCharacter) : text;
    }

    /// Beyond the text, and -1, stand for its end.
    int offsetIn(int offset) const {
        const int count = characterCount();
        return offset < 0 || offset > count ? count : offset;
    }

    /// Found once: the node takes the editor down with it.
    Node* host() const {
        if (m_host)
            return m_host;
        // A miss is not remembered, so an editor whose node is not in the tree yet is looked up
        // again at the next call.
        if (auto* root = dynamic_cast<RootWidget*>(widget()->parentWidget()))
            m_host = findHost(root->topNode(), *widget());
        return m_host;
    }

    // Mutable because const queries fill it. The QPointer turns null when the node is destroyed,
    // so no stale node is used.
    mutable QPointer<Node> m_host;
};

// A line edit tells which boundary is nearest to a point, but not where a character lies, so the
// rectangles are worked out from font metrics and textStart().
class AccessibleLineEdit : public AccessibleEditor {
public:
    explicit AccessibleLineEdit(QLineEdit& edit) : AccessibleEditor(edit) {}

private:
    QLineEdit& edit() const { return *static_cast<QLineEdit*>(widget()); }

    // What it shows, which for a password is its mask, though perhaps with the last character
    // typed.
    QString plainText() const override { return edit().displayText(); }
    // Every mode but Normal counts, so a last typed character that the display still shows is
    // masked by shownText() as well.
    bool isObscured() const override { return edit().echoMode() != QLineEdit::Normal; }
    bool isReadOnly() const override { return edit().isReadOnly(); }
    bool isMultiLine() const override { return false; }
    int caret() const override { return edit().cursorPosition(); }

    // QLineEdit gives -1 as the start when nothing is selected, hence the caret in its place.
    std::pair<int, int> selected() const override {
        if (!edit().hasSelectedText())
            return {caret(), caret()};
        return {edit().selectionStart(), edit().selectionStart() + edit().selectionLength()};
    }

    // setSelection() takes a length, which is negative for a backward selection: anchor 7 and
    // cursor 3 give -4 and leave the caret at 3.
    void select(int anchor, int cursor) override {
        if (anchor == cursor)
            edit().setCursorPosition(cursor);
        else
            edit().setSelection(anchor, cursor - anchor);
    }

    // insert() and del() act on the selection, so it must be set first. Without one, del() would
    // remove the character after the caret, so an empty text over an empty range does nothing.
    void replace(int start, int end, const QString& text) override {
        select(start, end);
        if (!text.isEmpty())
            edit().insert(text);
        else if (start != end)
            edit().del();
    }

    QRect characterRectInEditor(int offset) const override {
        const QString shown = edit().displayText();
        const QFontMetricsF metrics(edit().font());
        // Both edges are measured from the text's start, so kerning counts and neighbouring
        // characters meet without gaps.
        const qreal left = textStart() + metrics.horizontalAdvance(shown.left(offset));
        const qreal right = textStart() + metrics.horizontalAdvance(shown.left(offset + 1));
        const QRect lines = edit().contentsRect() - edit().textMargins();
        const int height = int(std::ceil(metrics.height()));
        const Qt::Alignment align = edit().alignment();
        // With lines from 4, 30 high, and a font height of 16, centred text starts at 4 + 14 / 2 =
        // 11 and bottom-aligned text at 33 + 1 - 16 = 18; the 1 is there because QRect::bottom()
        // is the last row inside.
        const int top = align & Qt::AlignTop      ? lines.top()
                        : align & Qt::AlignBottom ? lines.bottom() + 1 - height
                                                  : lines.top() + (lines.height() - height) / 2;
        return {int(std::round(left)), top, int(std::round(right - left)), height};
    }

    /// Where the text starts, which a line edit keeps to itself: it can be found where the
    /// nearest place between two characters turns to the next, in the middle of a character.
    qreal textStart() const {
        const QString shown = edit().displayText();
        const int y = edit().height() / 2;
        const int first = edit().cursorPositionAt({0, y});
        int low = 0;
        int high = edit().width();
        // There is no turn to search for when the left edge already answers with the end of the
        // text, or the right edge with the same boundary; 0 stands in then.
        if (first >= shown.size() || edit().cursorPositionAt({high, y}) == first)
            return 0;
        // Throughout, `low` answers with `first` and `high` with a later boundary, so `high` ends
        // as the first pixel past the middle of the character at `first`.
        while (high - low > 1) {
            const int middle = (low + high) / 2;
            (edit().cursorPositionAt({middle, y}) > first ? high : low) = middle;
        }
        const QFontMetricsF metrics(edit().font());
        // Takes the distance from the text's start to that middle off again. With characters 10 px
        // wide, `first` 3 and the turn at 4, the start is 4 - (30 + 40) / 2 = -31: the text is
        // scrolled to the left.
        return high - (metrics.horizontalAdvance(shown.left(first)) +
                       metrics.horizontalAdvance(shown.left(first + 1))) /
                          2;
    }

    int boundaryAt(QPoint point) const override { return edit().cursorPositionAt(point); }
};

// Works through text cursors. The document is laid out in the viewport, so points and rectangles
// are shifted by the viewport's position on their way in and out.
class AccessibleTextEdit : public AccessibleEditor {
public:
    explicit AccessibleTextEdit(QTextEdit& edit) : AccessibleEditor(edit) {}

private:
    QTextEdit& edit() const { return *static_cast<QTextEdit*>(widget()); }

    // Each break between blocks becomes one newline, so offsets in this text are also positions in
    // the document.
    QString plainText() const override { return edit().toPlainText(); }
    bool isObscured() const override { return false; }
    bool isReadOnly() const override { return edit().isReadOnly(); }
    bool isMultiLine() const override { return true; }
    int caret() const override { return edit().textCursor().position(); }

    std::pair<int, int> selected() const override {
        const QTextCursor cursor = edit().textCursor();
        return {cursor.selectionStart(), cursor.selectionEnd()};
    }

    // textCursor() returns a copy, so the move shows only once it is set again. The first
    // setPosition() drops the old selection, the second stretches a new one from there.
    void select(int anchor, int cursor) override {
        QTextCursor moved = edit().textCursor();
        moved.setPosition(anchor);
        moved.setPosition(cursor, QTextCursor::KeepAnchor);
        edit().setTextCursor(moved);
    }

    void replace(int start, int end, const QString& text) override {
        select(start, end);
        // Fetched after select(), so that it carries the range; insertText() removes that range
        // before it inserts.
        QTextCursor cursor = edit().textCursor();
        if (text.isEmpty())
            cursor.removeSelectedText();
        else
            cursor.insertText(text);
        // Puts the editor's caret where the edit ended.
        edit().setTextCursor(cursor);
    }

    QRect characterRectInEditor(int offset) const override {
        QTextCursor before(edit().document());
        before.setPosition(offset);
        const QRect caretBox = edit().cursorRect(before).translated(edit().viewport()->pos());
        const QTextBlock block = edit().document()->findBlock(offset);
        // A layout counts from the start of its block: offset 12 in a block that begins at 10 is
        // position 2 there.
        const QTextLine line = block.layout()->lineForTextPosition(offset - block.position());
        const int inBlock = offset - block.position();
        const qreal width =
            line.isValid() ? line.cursorToX(inBlock + 1) - line.cursorToX(inBlock) : 0;
        // The boundary runs through the middle of the caret's box, so the character starts there.
        return {caretBox.left() + caretBox.width() / 2, caretBox.top(),
                std::max(0, int(std::round(width))), caretBox.height()};
    }

    int boundaryAt(QPoint point) const override {
        return edit().cursorForPosition(point - edit().viewport()->pos()).position();
    }
};

QString masked(const QString& text) {
    return QString(text.size(), maskCharacter);
}

/// The same change with the mask in place of the characters, for a password field.
std::unique_ptr<QAccessibleEvent> maskedCopy(QAccessibleEvent& event) {
    const QAccessible::Event type = event.type();
    if (type != QAccessible::TextInserted && type != QAccessible::TextRemoved &&
        type != QAccessible::TextUpdated)
        return nullptr;
    QAccessibleInterface* editor = event.accessibleInterface();
    if (!editor || !editor->state().passwordEdit)
        return nullptr;
    if (type == QAccessible::TextInserted) {
        const auto& inserted = static_cast<QAccessibleTextInsertEvent&>(event);
        return std::make_unique<QAccessibleTextInsertEvent>(editor, inserted.changePosition(),
                                                            masked(inserted.textInserted()));
    }
    if (type == QAccessible::TextRemoved) {
        const auto& removed = static_cast<QAccessibleTextRemoveEvent&>(event);
        return std::make_unique<QAccessibleTextRemoveEvent>(editor, removed.changePosition(),
                                                            masked(removed.textRemoved()));
    }
    // Only an update is left here. It carries the old and the new text, each masked at its own
    // length: three characters replaced by two are told as three marks and two.
    const auto& updated = static_cast<QAccessibleTextUpdateEvent&>(event);
    return std::make_unique<QAccessibleTextUpdateEvent>(editor, updated.changePosition(),
                                                        masked(updated.textRemoved()),
                                                        masked(updated.textInserted()));
}

// The handler to pass events on to; null if there was none, and updateMasked() then takes Qt's own
// way.
QAccessible::UpdateHandler handlerBefore = nullptr;

void updateMasked(QAccessibleEvent* event) {
    // Must outlive the calls below, since `told` may point into it.
    const std::unique_ptr<QAccessibleEvent> copy = maskedCopy(*event);
    QAccessibleEvent* const told = copy ? copy.get() : event;
    if (handlerBefore) {
        handlerBefore(told);
        return;
    }
    // Without a handler, Qt hands the event to the platform's screen reader bridge.
    QAccessible::installUpdateHandler(nullptr);
    // Qt would call an installed handler again from here, so with updateMasked() still in place
    // this would recurse without end; it is put back right after.
    QAccessible::updateAccessibility(told);
    QAccessible::installUpdateHandler(updateMasked);
}

} // namespace

// Can be called again: the second time Qt returns updateMasked itself, and keeping that as the
// handler before would make it call itself forever.
void maskPasswordEvents() {
    if (const auto before = QAccessible::installUpdateHandler(updateMasked); before != updateMasked)
        handlerBefore = before;
}

// Null for anything but a line or text edit directly inside a RootWidget, the parent from which
// host() starts its search. Each call that succeeds allocates a new interface, which is not kept
// here.
QAccessibleInterface* createAccessibleEditor(QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget || !dynamic_cast<RootWidget*>(widget->parentWidget()))
        return nullptr;
    if (auto* lineEdit = qobject_cast<QLineEdit*>(widget))
        return new AccessibleLineEdit(*lineEdit);
    if (auto* textEdit = qobject_cast<QTextEdit*>(widget))
        return new AccessibleTextEdit(*textEdit);
    return nullptr;
}

} // namespace quarn
