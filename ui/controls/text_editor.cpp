/*
 * Wraps Qt's editors for one line and for several in the common `TextEditor` interface, with a
 * cursor of their own. `EditorOn` holds what both share: it passes keys and edits to the handlers,
 * keeps changes made by code apart from the user's, and remembers the selection from before an
 * edit. The two subclasses supply what differs in Qt: how the text is replaced, where the cursor
 * stands and which widget is painted on. `configure` must run once before the cursor appears, as
 * its colour comes from the settings.
 */
#include "ui/controls/text_editor.h"

#include "core/clock.h"
#include "ui/theme/colors.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QProxyStyle>
#include <QScopedValueRollback>
#include <QTextEdit>

#include <cmath>

namespace quarn {
namespace {

constexpr int cursorWidth = 2;
constexpr Milliseconds blinkInterval = 530ms;

/// Leaves out Qt's cursor, which inverts what is behind it and so vanishes on a transparent ground.
class EditorStyle : public QProxyStyle {
public:
    // Shared by all editors, since `setStyle` does not take ownership of a style; it belongs to
    // the application object, which must exist by the first call.
    static QStyle* instance() {
        static auto* const style = new EditorStyle;
        return style;
    }

    int pixelMetric(PixelMetric metric, const QStyleOption* option,
                    const QWidget* widget) const override {
        return metric == PM_TextCursorWidth ? 0 : QProxyStyle::pixelMetric(metric, option, widget);
    }

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* result) const override {
        return hint == SH_LineEdit_PasswordCharacter
                   ? u'•'
                   : QProxyStyle::styleHint(hint, option, widget, result);
    }

private:
    EditorStyle() : QProxyStyle("Fusion") { setParent(qApp); }
};

/// What the editors of one and of several lines share.
template <class Widget>
class EditorOn : public Widget, public TextEditor {
public:
    explicit EditorOn(Handlers handlers) : m_handlers(std::move(handlers)) {
        // The order matters: while `edited` runs, `selectionBeforeEdit` must still give the old
        // selection, so the new state is noted afterwards. If the handler itself sets the text,
        // the signal for that comes nested, does not call `edited` again, and the outer call then
        // notes the final text.
        QObject::connect(this, &Widget::textChanged, this, [this] {
            if (!m_settingText)
                m_handlers.edited();
            m_textBefore = asEditor().text();
            m_selectionBefore = asEditor().selection();
        });
        QObject::connect(this, &Widget::cursorPositionChanged, this, [this] {
            noteSelection();
            restartBlinking();
        });
        QObject::connect(this, &Widget::selectionChanged, this, [this] { noteSelection(); });
        Widget::setStyle(EditorStyle::instance());
    }

    // The Qt widget may still signal while it is being taken down.
    ~EditorOn() override { Widget::disconnect(this); }

    QWidget& widget() final { return *this; }

    void configure(const Settings& settings) final {
        // Setting even the same values again would end a composition of the input method.
        if (m_settings == settings)
            return;
        m_settings = settings;
        // Should one of these setters make Qt signal a changed text, it does not pass for an edit
        // by the user.
        const QScopedValueRollback quiet(m_settingText, true);
        Widget::setFont(settings.style.font);
        Widget::setPalette(paletteFor(settings));
        Widget::setPlaceholderText(settings.hint);
        Widget::setAccessibleName(settings.name);
        Widget::setAccessibleDescription(settings.description);
        Widget::setEnabled(settings.enabled);
        if (Widget::isReadOnly() != settings.readOnly)
            Widget::setReadOnly(settings.readOnly);
        apply(settings);
    }

    void setText(const QString& text) final {
        // The rollback restores the earlier value rather than false, so a call nested in another
        // leaves the outer one quiet.
        const QScopedValueRollback quiet(m_settingText, true);
        replaceText(text);
    }

    Selection selectionBeforeEdit() const final { return m_selectionBefore; }

protected:
    virtual void apply(const Settings& settings) = 0;
    virtual void replaceText(const QString& text) = 0;

    /// The widget that shows the text, and where the cursor stands in it.
    virtual QWidget& canvas() = 0;
    // In the coordinates of `canvas`.
    virtual QRect cursorLine() const = 0;

    void paintEvent(QPaintEvent* event) override {
        Widget::paintEvent(event);
        if (!m_cursorLit || Widget::isReadOnly() || !m_settings)
            return;
        const QRect line = cursorLine();
        // Keeps the cursor visible at the end of a full line: at x = 100 in a canvas 100 wide it
        // is drawn at 98.
        const int x = std::max(0, std::min(line.x(), canvas().width() - cursorWidth));
        QPainter(&canvas()).fillRect(x, line.y(), cursorWidth, line.height(),
                                     m_settings->accentColor);
    }

    void focusInEvent(QFocusEvent* event) override {
        Widget::focusInEvent(event);
        restartBlinking();
    }

    void focusOutEvent(QFocusEvent* event) override {
        Widget::focusOutEvent(event);
        restartBlinking();
    }

    void keyPressEvent(QKeyEvent* event) override {
        // The handler comes first; a key that it takes never reaches the Qt widget.
        if (m_handlers.key(*event))
            event->accept();
        else
            Widget::keyPressEvent(event);
    }

private:
    /// Where the names of the Qt widget hide those of the editor.
    const TextEditor& asEditor() const { return *this; }

    /// A move of the cursor or the selection within the same text. While the text changes, Qt
    /// may move the cursor before or after it says so, and such a move is part of the edit.
    void noteSelection() {
        // When "c" is typed after "ab", the cursor may report 3 while `m_textBefore` is still
        // "ab"; the texts differ, so the remembered selection stays at 2.
        if (asEditor().text() == m_textBefore)
            m_selectionBefore = asEditor().selection();
    }

    void restartBlinking() {
        // Each move of the cursor starts again with it lit, so it does not vanish while one types.
        // Without focus it is dark and an empty timer replaces the running one.
        lightCursor(Widget::hasFocus());
        m_blinking = m_cursorLit ? Clock::current().every(blinkInterval,
                                                          [this] { lightCursor(!m_cursorLit); })
                                 : Timer();
    }

    void lightCursor(bool lit) {
        m_cursorLit = lit;
        // Updating the `QTextEdit` itself would not repaint its viewport, where the cursor is
        // drawn.
        canvas().update();
    }

    static QPalette paletteFor(const Settings& settings) {
        QPalette palette;
        palette.setColor(QPalette::Base, Colors::transparent);
        palette.setColor(QPalette::Window, Colors::transparent);
        palette.setColor(QPalette::Text, settings.style.color);
        // The same as the plain text, because the highlight is only a light tint behind it.
        palette.setColor(QPalette::HighlightedText, settings.style.color);
        palette.setColor(QPalette::Highlight, withOpacity(settings.accentColor, 0.3));
        palette.setColor(QPalette::PlaceholderText, settings.hintColor);
        return palette;
    }

    Handlers m_handlers;
    // Empty until the first `configure`, which therefore takes effect whatever it is given.
    std::optional<Settings> m_settings;
    Timer m_blinking;
    bool m_cursorLit = false;
    bool m_settingText = false;
    /// The text and selection as they were before the latest edit.
    QString m_textBefore;
    Selection m_selectionBefore;
};

class LineEditor : public EditorOn<QLineEdit> {
public:
    explicit LineEditor(Handlers handlers) : EditorOn(std::move(handlers)) {
        setFrame(false);
        // Cancels the margin that QLineEdit keeps, so that the text lines up with the label.
        setTextMargins(-2, 0, -2, 0);
    }

    double contentHeight(double) override { return fontMetrics().height(); }
    QString text() const override { return QLineEdit::text(); }
    // Replaces the selection, if any, and counts as an edit, unlike `setText`.
    void type(const QString& text) override { insert(text); }

    Selection selection() const override {
        const int cursor = cursorPosition();
        // Qt gives only the start and end of a selection, and the cursor is at one of them, so the
        // anchor is the other: from 2 to 5 with the cursor at 2, it is 2 + 5 - 2 = 5. Without a
        // selection the start is -1, hence the test.
        return {hasSelectedText() ? selectionStart() + selectionEnd() - cursor : cursor, cursor};
    }

    void select(Selection selection) override {
        // A negative length selects backwards: anchor 5 and cursor 2 give a length of -3, which
        // leaves the cursor at 2.
        setSelection(selection.anchor, selection.cursor - selection.anchor);
        if (selection.anchor == selection.cursor)
            setCursorPosition(selection.cursor);
    }

private:
    void apply(const Settings& settings) override {
        setAlignment(settings.align | Qt::AlignVCenter);
        // `setEchoMode` adds Qt's own hints for hidden text, but only when the mode changes. An
        // obscured field therefore keeps the hints it has, as overwriting them on a later
        // `configure` would lose those.
        setInputMethodHints(settings.obscure ? inputMethodHints() : settings.inputHints);
        setEchoMode(settings.obscure ? Password : Normal);
    }

    QWidget& canvas() override { return *this; }
    // QLineEdit reports the cursor with five pixels to spare on either side.
    QRect cursorLine() const override { return cursorRect().translated(5, 0); }
    void replaceText(const QString& text) override { QLineEdit::setText(text); }
};

class ParagraphEditor : public EditorOn<QTextEdit> {
public:
    explicit ParagraphEditor(Handlers handlers) : EditorOn(std::move(handlers)) {
        setFrameShape(NoFrame);
        setAcceptRichText(false);
        setTabChangesFocus(true);
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setMinimumSize(1, 1);
        // The base class is already listening, so a signal caused by the new margin would call
        // `edited` in the middle of construction.
        const QSignalBlocker notAnEdit(this);
        document()->setDocumentMargin(0);
        setCursorWidth(0);
    }

    double contentHeight(double width) override {
        // Setting the width lays out the whole text again, so it is done only for a new one;
        // widths of 200 and 200.4 count as the same.
        if (document()->textWidth() != std::round(width))
            document()->setTextWidth(std::round(width));
        return document()->size().height();
    }

    QString text() const override { return toPlainText(); }
    void type(const QString& text) override { insertPlainText(text); }
    Selection selection() const override {
        return {textCursor().anchor(), textCursor().position()};
    }

    void select(Selection selection) override {
        QTextCursor cursor = textCursor();
        // The first call moves both ends and the second only the cursor. `textCursor` returns a
        // copy, so the result has to be set back.
        cursor.setPosition(selection.anchor);
        cursor.setPosition(selection.cursor, QTextCursor::KeepAnchor);
        setTextCursor(cursor);
    }

private:
    void apply(const Settings& settings) override {
        QTextOption option = document()->defaultTextOption();
        option.setAlignment(settings.align);
        document()->setDefaultTextOption(option);
        setInputMethodHints(settings.inputHints | Qt::ImhMultiLine);
    }

    QWidget& canvas() override { return *viewport(); }
    QRect cursorLine() const override { return cursorRect(); }

    void replaceText(const QString& text) override {
        setPlainText(text);
        // `setPlainText` leaves the cursor at the start, while `QLineEdit::setText` puts it at the
        // end; this makes both editors alike.
        moveCursor(QTextCursor::End);
    }
};

} // namespace

// The editor has no parent yet, so the caller has to give it one or delete it.
TextEditor* TextEditor::create(bool multiline, Handlers handlers) {
    if (multiline)
        return new ParagraphEditor(std::move(handlers));
    return new LineEditor(std::move(handlers));
}

} // namespace quarn
