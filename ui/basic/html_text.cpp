/*
 * Lets Qt's rich text parser read the markup, then walks its blocks and runs and copies them into
 * the spans of one selectable Text. The document is dropped afterwards, so formatting that is not
 * copied here, such as font sizes, is lost.
 */
#include "ui/basic/html_text.h"

#include "ui/basic/text.h"
#include "ui/theme/theme.h"

#include <QTextBlock>
#include <QTextDocument>
#include <QTextList>

namespace quarn {
namespace {

/// Only parses. Left to itself, a document reads any file that the markup names.
class SealedDocument : public QTextDocument {
    QVariant loadResource(int, const QUrl&) override { return QString(); }
};

TextStyle styleOf(const QTextCharFormat& format, const QColor& linkColor) {
    TextStyle style;
    // Every weight above normal becomes bold, so a medium 500 does too.
    if (format.fontWeight() > QFont::Normal)
        style.weight = QFont::Bold;
    style.italic = format.fontItalic();
    style.underline = format.fontUnderline();
    style.strikeOut = format.fontStrikeOut();
    // A link takes the link colour even if the markup gives it another.
    if (format.isAnchor())
        style.color = linkColor;
    else if (format.hasProperty(QTextFormat::ForegroundBrush))
        style.color = format.foreground().color();
    return style;
}

QString bulletOf(const QTextBlock& block) {
    const QTextList* list = block.textList();
    if (!list)
        return {};
    const QString number = list->itemText(block);
    // Qt numbers its list styles downwards: disc, circle and square lie above decimal, letters and
    // Roman numerals below it.
    return list->format().style() <= QTextListFormat::ListDecimal ? number + " " : "• ";
}

} // namespace

Element HtmlText::build(Context& context) const {
    SealedDocument document;
    document.setHtml(html);
    Text text{.selectable = true};
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        // Each block after the first text starts a new line; empty blocks before it leave none.
        if (const QString lead = (text.spans.empty() ? "" : "\n") + bulletOf(block);
            !lead.isEmpty())
            text.spans.push_back({lead});
        for (auto run = block.begin(); !run.atEnd(); ++run) {
            const QTextFragment fragment = run.fragment();
            if (!fragment.charFormat().isImageFormat()) {
                text.spans.push_back(
                    {fragment.text(),
                     styleOf(fragment.charFormat(), colorOr(linkColor, context.colors().primary))});
            }
        }
    }
    return text;
}

} // namespace quarn
