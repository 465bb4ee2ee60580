/*
 * Puts a text field together from a frame, a hosted editor and a form validator, and keeps the
 * editor's text and the controller's text the same. What is typed goes from the editor through the
 * formatter and the length limit to the controller, and from there to `onChanged`. Text set on the
 * controller goes the other way, into the editor, when the editor is next configured. Keys are
 * offered to `onKey`, the field's own undo, the menu keys and Enter, in that order, before the
 * editor gets them. With `readOnly` and `onTap` there is no editor at all, only a button that
 * shows the value.
 */
#include "ui/controls/text_field.h"

#include "intl_extractor/intl.h"
#include "ui/basic/hosted.h"
#include "ui/basic/text.h"
#include "ui/controls/buttons.h"
#include "ui/controls/edit_history.h"
#include "ui/controls/form.h"
#include "ui/controls/menu.h"
#include "ui/controls/text_editor.h"
#include "ui/input/gestures.h"
#include "ui/input/message.h"
#include "ui/input/pressable.h"
#include "ui/layout/sizing.h"
#include "ui/theme/icons.h"
#include "ui/theme/theme.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QTextBoundaryFinder>
#include <QWidget>

#include <cmath>

namespace quarn {
namespace {

/// Where each character ends, counting as the user does: an emoji is one.
std::vector<qsizetype> characterEnds(const QString& text) {
    std::vector<qsizetype> ends;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    // The finder returns -1 past the last boundary, so empty text gives no ends. Positions count
    // UTF-16 units, so one emoji can move the end on by two or more.
    while (finder.toNextBoundary() > 0)
        ends.push_back(finder.position());
    return ends;
}

/// Shortens the text to `limit` characters by dropping what was just entered, before the cursor.
TextEditing limited(TextEditing edit, int limit) {
    const qsizetype excess = std::ssize(characterEnds(edit.text)) - limit;
    if (limit <= 0 || excess <= 0)
        return edit;
    // With "abXYcd", the cursor at 4 and a limit of 5, one character is too many. Of the four
    // before the cursor three are kept, so the result is "abXcd" with the cursor at 3. Text after
    // the cursor is not touched, and cutting at a character's end never splits an emoji.
    const auto before = characterEnds(edit.text.left(edit.cursor));
    const qsizetype kept = std::ssize(before) - excess;
    const qsizetype cut = kept > 0 ? before[kept - 1] : 0;
    return {edit.text.left(cut) + edit.text.mid(edit.cursor), cut};
}

class TextFieldState : public State<TextField> {
    // A controller from outside keeps the text it has; `initialText` reaches only the field's own
    // one.
    void init() override { m_ownController.setText(props().initialText); }

    Element build() override {
        // Counter, label and editor all depend on the controller's text, so the field has to
        // follow changes made to it from outside.
        watch(controller());
        return FormField{
            .validator =
                [this] {
                    // A disabled field counts as valid, so it cannot hold up a form over something
                    // the user is unable to change.
                    return props().validator && props().enabled ? props().validator(text())
                                                                : QString();
                },
            .autovalidate = props().autovalidate && m_edited,
            .builder = [this](const QString& error) { return frame(shownError(error)); }};
    }

    /// A refused edit is said until the next one, over what the validator says of the text.
    QString shownError(const QString& validated) const {
        // The caller's error comes first, then the refusal, then the validator's.
        if (!props().error.isEmpty())
            return props().error;
        return m_refusal.isEmpty() ? validated : m_refusal;
    }

    TextController& controller() {
        return props().controller ? *props().controller : m_ownController;
    }
    QString text() { return controller().text(); }
    FocusHandle& focus() { return props().focus ? *props().focus : m_ownFocus; }
    QString name() const {
        if (!props().name.isEmpty())
            return props().name;
        return props().label.isEmpty() ? props().hint : props().label;
    }
    // An obscured field has one line whatever `maxLines` says. This looks at `obscure` and not at
    // `isObscured`, so revealing the text does not swap the editor for another kind.
    bool isMultiline() const { return props().maxLines != 1 && !props().obscure; }
    bool isObscured() const { return props().obscure && !m_revealed; }
    bool isButton() const { return props().readOnly && props().onTap; }

    TextStyle style() const {
        const TextStyle wanted = TextStyle::bodyLarge.merged(props().style);
        return props().enabled ? wanted : wanted.withColor(theme().disabledColor());
    }

    Element frame(const QString& error) {
        const TextField& field = props();
        const bool counts = field.maxLength > 0 && field.showsCounter;
        return FieldFrame{
            .label = field.label,
            .helper = field.helper,
            .error = error,
            .counter = counts
                           ? QString("%1/%2").arg(characterEnds(text()).size()).arg(field.maxLength)
                           : QString(),
            .prefix = field.prefix,
            .suffix = field.obscure && field.revealable ? Content(revealButton()) : field.suffix,
            .look = field.look,
            .empty = controller().isEmpty(),
            .focused = m_focused,
            .hovered = m_hovered,
            .enabled = field.enabled,
            .wrap =
                [this](const Element& box) { return isButton() ? asButton(box) : asInput(box); },
            .child = isButton() ? shownValue() : editor(error)};
    }

    Element revealButton() {
        return IconButton{.icon = m_revealed ? Icons::visibility : Icons::visibilityOff,
                          .tooltip =
                              m_revealed ? intl("Passwort verbergen") : intl("Passwort anzeigen"),
                          .onTap = [this] { setState(m_revealed, !m_revealed); }};
    }

    Element asButton(const Element& box) {
        return Pressable{.onTap = props().enabled ? props().onTap : nullptr,
                         .radii = props().look.radii,
                         .autofocus = props().autofocus,
                         .focus = &focus(),
                         .accessibility = {.name = name(), .value = text()},
                         .child = box};
    }

    Element shownValue() {
        // The hint stands in for a missing value only if there is no label to say what the field
        // is for.
        const bool hints = controller().isEmpty() && props().label.isEmpty();
        return Constrained{
            .minHeight = style().resolve(theme()).lineHeight,
            .child = Text{.text = hints ? props().hint : text(),
                          .style = hints ? style().withColor(colors().onSurfaceVariant) : style(),
                          .maxLines = props().maxLines}};
    }

    /// A press anywhere in the box, also beside the text, starts the editing.
    Element asInput(const Element& box) {
        // The menu opens on the press itself, with a rectangle of one by one at the pointer as its
        // anchor.
        const auto onDown = [this](const PointerEvent& event) {
            if (event.button == Qt::RightButton && props().enabled)
                showEditMenu({event.windowPosition, QSizeF(1, 1)});
        };
        return Gestures{.onDown = onDown,
                        .onTap = [this](const PointerEvent&) { focus().requestFocus(); },
                        .onHover = [this](bool hovered) { setState(m_hovered, hovered); },
                        .cursor = props().enabled ? Qt::IBeamCursor : Qt::ArrowCursor,
                        .child = box};
    }

    Element editor(const QString& error) {
        const Element hosted =
            Hosted{.create = [this] { return createEditor(); },
                   .configure = [this, error](QWidget&) { configureEditor(error); },
                   .height = [this](QWidget&, double width) { return editorHeight(width); },
                   .autofocus = props().autofocus,
                   .focus = &focus()};
        // Several lines lie closer than a line is high; this keeps the first beside the label.
        const double leading = style().resolve(theme()).lineHeight - editorLineHeight();
        // With a style line of 24 and editor lines of 19, the padding is 2.5; a single line gets
        // none, and a negative difference counts as 0. The key differs between one line and
        // several, because `createEditor` settles the kind of editor when it runs.
        return Focus{.onFocusChange = [this](bool focused) { focusChanged(focused); },
                     .child = Padding{{0, isMultiline() ? std::max(0.0, leading / 2) : 0},
                                      keyed(isMultiline(), hosted)}};
    }

    QWidget* createEditor() {
        // A new editor starts with a new history, which also has to know which kind of editor it
        // stands in for.
        m_history =
            EditHistory(isMultiline() ? EditHistory::Editor::paragraph : EditHistory::Editor::line);
        m_editor = TextEditor::create(
            isMultiline(), {.edited = [this] { edited(); },
                            .key = [this](const QKeyEvent& key) { return handleKey(key); }});
        // The widget's new owner owns the editor too, so `m_editor` is a plain pointer that must
        // not be deleted here.
        return &m_editor->widget();
    }

    void configureEditor(const QString& error) {
        const TextField& field = props();
        // Without focus the label may lie where the hint would go, so the hint waits until the
        // field is focused.
        const bool labelInTheWay = !field.label.isEmpty() && !m_focused;
        m_editor->configure({.style = style().resolve(theme()),
                             .hintColor = theme().hintColor(),
                             .accentColor = colors().primary,
                             .name = name(),
                             .description = error.isEmpty() ? field.helper : error,
                             .hint = labelInTheWay ? QString() : field.hint,
                             .align = field.align,
                             .inputHints = field.inputHints,
                             .obscure = isObscured(),
                             .readOnly = field.readOnly,
                             .enabled = field.enabled});
        // After typing, both texts are already equal and the editor is left alone; setting it each
        // time would end its undo history. If they differ, the text came from outside, and the
        // recorded steps no longer fit it.
        if (m_editor->text() != text()) {
            m_editor->setText(text());
            m_history.clear();
        }
    }

    // The height of a line as the editor's font lays it out, rounded up, which can differ from the
    // style's `lineHeight`.
    double editorLineHeight() const {
        return std::ceil(QFontMetricsF(style().resolve(theme()).font).lineSpacing());
    }

    double editorHeight(double width) const {
        const double content = m_editor->contentHeight(width);
        if (!isMultiline())
            return std::max(content, style().resolve(theme()).lineHeight);
        // With lines of 19, `minLines` 2 and `maxLines` 5, content of 19 gives 38, content of 57
        // stays, and content of 120 gives 95. If the two limits contradict each other, `minLines`
        // wins.
        const double most =
            props().maxLines > 0 ? props().maxLines * editorLineHeight() : kInfinite;
        return std::max(props().minLines * editorLineHeight(), std::min(content, most));
    }

    /// A formatter or a limit changes what is typed, and setting the editor's text ends its own
    /// history; such a field keeps one itself.
    bool keepsOwnHistory() const { return props().formatter || props().maxLength > 0; }

    void show(const TextEditing& shown) {
        // The cursor may come from a formatter, so it is brought into the text before it is used.
        const int cursor = int(std::clamp<qsizetype>(shown.cursor, 0, shown.text.size()));
        m_editor->setText(shown.text);
        m_editor->select({cursor, cursor});
    }

    void edited() {
        const QString typed = m_editor->text();
        if (typed == text())
            return;
        const TextEditing entered{typed, m_editor->selection().cursor};
        // Has to be read before `show`, which sets a new text and selection. The controller still
        // holds the old text here, so the two together describe the state before the edit.
        const TextEditor::Selection selected = m_editor->selectionBeforeEdit();
        const qsizetype length = text().size();
        const TextEditing before{text(), std::clamp<qsizetype>(selected.cursor, 0, length)};
        TextEditing accepted = entered;
        if (props().formatter)
            accepted = props().formatter(entered, before);
        accepted = limited(std::move(accepted), props().maxLength);
        if (accepted != entered)
            show(accepted);
        // Replaced on each edit that gets this far, so an edit without a refusal clears the last
        // one.
        setState(m_refusal, accepted.refusal);
        // The edit was undone completely: nothing to record, and `onChanged` is not called.
        if (accepted.text == text())
            return;
        if (keepsOwnHistory())
            m_history.record(before, std::clamp<qsizetype>(selected.anchor, 0, length), entered,
                             accepted);
        // The editor already shows the accepted text at this point. If the controller changed
        // first, `configureEditor` could find the two different and clear the history just
        // recorded.
        take(accepted.text);
        const int most = props().maxLength;
        // The text is counted afresh after `onChanged`, which may have changed it.
        if (const auto onFilled = props().onFilled;
            onFilled && most > 0 && std::ssize(characterEnds(text())) == most)
            onFilled();
    }

    void take(const QString& changed) {
        // Set before the controller changes, so that a rebuild caused by the change already
        // validates. The controller in turn comes before `onChanged`, whose handler can then read
        // the new text from it.
        m_edited = true;
        controller().setText(changed);
        if (const auto onChanged = props().onChanged)
            onChanged(changed);
    }

    /// Undo or redo from the field's own history; returns whether the key was one of them.
    bool stepThroughHistory(const QKeyEvent& key) {
        const bool undoes = key.matches(QKeySequence::Undo);
        // A field without formatter or limit leaves these keys to the editor's own undo.
        if (!keepsOwnHistory() || (!undoes && !key.matches(QKeySequence::Redo)))
            return false;
        const TextEditing current{text(), m_editor->selection().cursor};
        if (const auto state = undoes ? m_history.undo(current) : m_history.redo(current)) {
            // Goes around `edited`, so a restored state is neither formatted nor recorded again,
            // and `onFilled` is not called. As there, the editor is set before the controller.
            show(*state);
            take(state->text);
        }
        // The key is used up even with nothing left to undo, or the editor would try its own
        // history.
        return true;
    }

    bool handleKey(const QKeyEvent& key) {
        if (props().onKey && props().onKey(key))
            return true;
        if (stepThroughHistory(key))
            return true;
        if (isKey(key, Qt::Key_Menu) || isKey(key, Qt::SHIFT | Qt::Key_F10)) {
            showEditMenu(rectInWindow());
            return true;
        }
        const auto onSubmitted = props().onSubmitted;
        // Without a handler Enter stays with the editor, which breaks the line if it has several.
        if (!onSubmitted || !isKey(key, Qt::Key_Return))
            return false;
        // Enter pressed twice must not send the field again over a failure it has not read, nor
        // answer a question unread.
        if (!holdsKeys(node(), false))
            onSubmitted(text());
        // Also when sending was held back, so that Enter does not reach the editor instead.
        return true;
    }

    void focusChanged(bool focused) {
        // The edit menu only borrows the focus.
        if (m_menuOpen || focused == m_focused)
            return;
        setState(m_focused, focused);
        // The length is taken when the callback runs, so it fits the text of that moment.
        if (focused && props().selectsAllOnFocus)
            afterLayout([this] { m_editor->select({0, int(m_editor->text().size())}); });
        if (const auto onFocusChange = props().onFocusChange)
            onFocusChange(focused);
    }

    void showEditMenu(const QRectF& anchor) {
        const TextEditor::Selection selection = m_editor->selection();
        // A selection made backwards has its anchor after its cursor: anchor 7 and cursor 3 give
        // the range from 3 to 7.
        const auto [from, to] = std::minmax(selection.anchor, selection.cursor);
        // Hidden text counts as no selection, which disables cutting and copying and keeps a
        // password off the clipboard.
        const QString selected = isObscured() ? QString() : text().mid(from, to - from);
        // Read once on opening, so the entry pastes the very text that decided whether it is
        // enabled.
        const QString pasted = QGuiApplication::clipboard()->text();
        const bool editable = !props().readOnly;
        const auto copy = [selected] { QGuiApplication::clipboard()->setText(selected); };
        const auto cut = [this, copy] {
            copy();
            m_editor->type({});
        };

        // The focus is requested before the flag is set, because `focusChanged` ignores everything
        // while the menu is open.
        focus().requestFocus();
        m_menuOpen = true;
        showMenu(*this, {.items = {{.label = intl("Ausschneiden"),
                                    .icon = Icons::contentCut,
                                    .onTap = cut,
                                    .enabled = editable && !selected.isEmpty()},
                                   {.label = intl("Kopieren"),
                                    .icon = Icons::contentCopy,
                                    .onTap = copy,
                                    .enabled = !selected.isEmpty()},
                                   {.label = intl("Einfügen"),
                                    .icon = Icons::contentPaste,
                                    .onTap = [this, pasted] { m_editor->type(pasted); },
                                    .enabled = editable && !pasted.isEmpty()},
                                   {.label = intl("Alles auswählen"),
                                    .icon = Icons::selectAll,
                                    .onTap = [this] { m_editor->select({0, int(text().size())}); },
                                    .enabled = !controller().isEmpty()}},
                         .anchor = anchor,
                         .dense = true,
                         .onClosed = [this, selection] { editMenuClosed(selection); }});
        m_editor->select(selection);
    }

    void editMenuClosed(TextEditor::Selection selection) {
        // `m_focused` was left as it was while the menu was open, so a field that had the focus
        // sees no change when it returns, and `onFocusChange` stays quiet.
        m_menuOpen = false;
        focus().requestFocus();
        m_editor->select(selection);
    }

    TextController m_ownController;
    FocusHandle m_ownFocus;
    EditHistory m_history;
    /// Owned by the `Hosted` below.
    TextEditor* m_editor = nullptr;
    bool m_focused = false;
    bool m_hovered = false;
    bool m_revealed = false;
    // Set by the first change the user makes and never reset; until then `autovalidate` has no
    // effect.
    bool m_edited = false;
    bool m_menuOpen = false;
    QString m_refusal;
};

} // namespace

StatePtr TextField::createState() const {
    return std::make_unique<TextFieldState>();
}

} // namespace quarn
