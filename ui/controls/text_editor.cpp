#include "ui/controls/text_editor.h"

#include "ui/theme/colors.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QScopedValueRollback>
#include <QTextEdit>

#include <cmath>

namespace quarn {
namespace {

/// What the editors of one and of several lines share.
template <class Widget>
class EditorOn : public Widget, public TextEditor {
public:
    explicit EditorOn(Handlers handlers) : m_handlers(std::move(handlers)) {
        QObject::connect(this, &Widget::textChanged, this, [this] {
            if (!m_settingText)
                m_handlers.edited();
        });
    }

    QWidget& widget() final { return *this; }

    void configure(const Settings& settings) final {
        // Setting even the same values again would end a composition of the input method.
        if (m_settings == settings)
            return;
        m_settings = settings;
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
        const QScopedValueRollback quiet(m_settingText, true);
        replaceText(text);
    }

protected:
    virtual void apply(const Settings& settings) = 0;
    virtual void replaceText(const QString& text) = 0;

    void keyPressEvent(QKeyEvent* event) override {
        if (m_handlers.key(*event))
            event->accept();
        else
            Widget::keyPressEvent(event);
    }

private:
    static QPalette paletteFor(const Settings& settings) {
        QPalette palette;
        palette.setColor(QPalette::Base, Colors::transparent);
        palette.setColor(QPalette::Window, Colors::transparent);
        palette.setColor(QPalette::Text, settings.style.color);
        palette.setColor(QPalette::HighlightedText, settings.style.color);
        palette.setColor(QPalette::Highlight, settings.selectionColor);
        palette.setColor(QPalette::PlaceholderText, settings.hintColor);
        return palette;
    }

    Handlers m_handlers;
    std::optional<Settings> m_settings;
    bool m_settingText = false;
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
    void type(const QString& text) override { insert(text); }

    Selection selection() const override {
        const int cursor = cursorPosition();
        return {hasSelectedText() ? selectionStart() + selectionEnd() - cursor : cursor, cursor};
    }

    void select(Selection selection) override {
        setSelection(selection.anchor, selection.cursor - selection.anchor);
        if (selection.anchor == selection.cursor)
            setCursorPosition(selection.cursor);
    }

private:
    void apply(const Settings& settings) override {
        setAlignment(settings.align | Qt::AlignVCenter);
        setInputMethodHints(settings.obscure ? inputMethodHints() : settings.inputHints);
        setEchoMode(settings.obscure ? Password : Normal);
    }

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
        const QSignalBlocker notAnEdit(this);
        document()->setDocumentMargin(0);
    }

    double contentHeight(double width) override {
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

    void replaceText(const QString& text) override {
        setPlainText(text);
        moveCursor(QTextCursor::End);
    }
};

} // namespace

TextEditor* TextEditor::create(bool multiline, Handlers handlers) {
    if (multiline)
        return new ParagraphEditor(std::move(handlers));
    return new LineEditor(std::move(handlers));
}

} // namespace quarn
