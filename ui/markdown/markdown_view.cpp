/*
 * Turns a parsed markdown tree into elements for display. `contentOf` and `render` call each other
 * down the tree: the one puts a block's own text ahead of its children, the other picks the look
 * of each child by its kind. All text except that of code blocks passes through `inlines`, which
 * splits it at pictures and leaves those to the view's `picture`. Tables are finished only at
 * layout, when the width for them is known.
 */
#include "ui/markdown/markdown_view.h"

#include "ui/kit.h"
#include "ui/markdown/markdown_table.h"

namespace quarn {
namespace {

using Kind = MarkdownBlock::Kind;

constexpr double kBlockSpacing = 10;

// Holds only references to the view and the theme, so it must not outlive the `build` that makes
// it.
class Renderer {
public:
    Renderer(const MarkdownView& view, const Theme& theme) : m_view(view), m_theme(theme) {}

    /// An item of a tight list holds its text itself, ahead of the blocks inside it.
    Element contentOf(const MarkdownBlock& block, double spacing = kBlockSpacing) const {
        return Column{{.spacing = spacing},
                      inlines(block, {.size = 15, .height = 1.5}),
                      each(block.children, [this](const auto& child) { return render(child); })};
    }

private:
    Element render(const MarkdownBlock& block) const {
        switch (block.kind) {
        case Kind::heading: return heading(block);
        case Kind::rule: return Divider{.color = Colors::grey};
        case Kind::list: return list(block);
        case Kind::table: return table(block);
        case Kind::quote: return onCard(contentOf(block));
        // Code skips `contentOf`, since its text is shown as one piece without styles or pictures
        // of its own.
        case Kind::code: return onCard(Text{codeOf(block), {.monospace = true}});
        // Paragraphs need nothing but their content. Items, rows and cells are normally taken up
        // by `list` and `table` and do not come here.
        default: return contentOf(block);
        }
    }

    Element heading(const MarkdownBlock& block) const {
        const std::array styles{TextStyle{.color = m_theme.colors.primary, .size = 25}.bold(),
                                TextStyle::titleLarge, TextStyle::titleLarge.withSize(20),
                                TextStyle::titleMedium};
        // The clamp keeps the index inside the four styles: levels 4 to 6 share the last one, at
        // index 3.
        return Padding{{0, block.level <= 3 ? 10.0 : 0, 0, block.level == 1 ? 5.0 : 0},
                       Column{inlines(block, styles.at(std::clamp(block.level, 1, 4) - 1))}};
    }

    Element list(const MarkdownBlock& block) const {
        return Column{
            {.spacing = 4}, each(block.children, [&](const MarkdownBlock& item, int index) {
                // A list that starts at 3 marks its items 3., 4. and 5., whatever numbers the
                // source gave the later ones.
                const QString sign =
                    block.firstNumber ? QString::number(*block.firstNumber + index) + '.' : "•";
                // A task's box takes the place of the bullet or number, in an ordered list too.
                const Element mark =
                    item.done ? Element(Icon{.icon = *item.done ? Icons::checkBox
                                                                : Icons::checkBoxOutlineBlank,
                                             .size = 20})
                              : Element(Text{sign, {.size = 15, .height = 1.5}, TextAlign::end});
                // The least width lines up the contents of items whose marks are narrower than 20.
                // A wider mark, such as a long number, pushes in its own item only.
                return Row{{.spacing = 8, .cross = Cross::start},
                           Constrained{.minWidth = 20, .child = mark},
                           Expanded{contentOf(item, 4)}};
            })};
    }

    /// Columns as wide as their content asks; a table too wide for the page scrolls sideways.
    Element table(const MarkdownBlock& block) const {
        // The reader gives every row as many cells as the head has.
        Elements cells;
        for (const MarkdownBlock& row : block.children) {
            for (const MarkdownBlock& content : row.children) {
                const TextStyle style =
                    content.isHeaderCell ? TextStyle::bodyBold : TextStyle::bodyMedium;
                // An empty cell still adds a column without parts. `TableGrid` knows a cell's
                // place only by its index, so a cell left out would shift all that follow.
                cells.push_back(Column{inlines(content, style)});
            }
        }
        // Without rows there is no `front()` to ask, and the grid still needs one column.
        const size_t columns = block.children.empty() ? 1 : block.children.front().children.size();
        // Captured by value below, because the builder runs at layout, when this renderer and its
        // references may be gone.
        const TableGrid grid{.columns = int(columns),
                             .cellPadding = {12, 8},
                             .headColor = m_theme.cardColor(),
                             .lineColor = m_theme.dividerColor(),
                             .cells = std::move(cells)};
        // Clipping keeps the head's colour and the scrolled cells within the rounded corners.
        return Box{.radii = 8,
                   .border = {m_theme.colors.outlineVariant},
                   .clip = true,
                   .child = LayoutBuilder{[grid](const Constraints& room) {
                       TableGrid fitted = grid;
                       // Taken outside the scroll view, where the width is still that of the page.
                       // A table that fits is stretched to it; one whose longest words need more
                       // becomes wider and scrolls.
                       fitted.room = room.maxWidth;
                       return ScrollView{
                           .axis = Axis::horizontal, .barBeside = true, .child = fitted};
                   }}};
    }

    Element onCard(const Element& child) const {
        return Box{.color = m_theme.cardColor(), .radii = 8, .padding = 12, .child = child};
    }

    static QString codeOf(const MarkdownBlock& block) {
        QString code;
        for (const MarkdownRun& run : block.runs)
            code += run.text;
        // Drops just one line end, the one that closes the last line, so "a\n\n" keeps an empty
        // line as "a\n".
        return code.endsWith('\n') ? code.chopped(1) : code;
    }

    /// The text, broken wherever a picture stands in it.
    Elements inlines(const MarkdownBlock& block, const TextStyle& style) const {
        // Blocks other than table cells keep the default, left, and so come out as `start`.
        const TextAlign align = block.alignment == Qt::AlignHCenter ? TextAlign::center
                                : block.alignment == Qt::AlignRight ? TextAlign::end
                                                                    : TextAlign::start;
        Elements parts;
        std::vector<TextSpan> spans;
        // Closes the text gathered so far. Blank text is dropped, so a space between two pictures
        // does not become a part of its own.
        const auto endText = [&] {
            if (std::ranges::any_of(
                    spans, [](const auto& span) { return !span.text.trimmed().isEmpty(); }))
                parts.push_back(Text{.style = style, .align = align, .spans = spans});
            spans.clear();
        };
        for (const MarkdownRun& run : block.runs) {
            if (run.pictureLink) {
                // The text before the picture must be added first to keep the order: "a ![b](c) d"
                // gives a text, a picture and a text.
                endText();
                parts.push_back(m_view.picture(*run.pictureLink, run.text));
            } else {
                spans.push_back({run.text, styleOf(run)});
            }
        }
        // Text after the last picture, or all of it if there is none, is still waiting here.
        endText();
        return parts;
    }

    // A style that the run lacks is left unset, not switched off. Merged over the base style, it
    // then keeps what that has, so a header cell stays bold where the run itself is not.
    TextStyle styleOf(const MarkdownRun& run) const {
        const auto ifSet = [](bool flag) { return flag ? std::optional(true) : std::nullopt; };
        return {.color = run.link ? m_theme.colors.primary : QColor(),
                .weight = run.bold ? std::optional(QFont::Bold) : std::nullopt,
                .italic = ifSet(run.italic),
                .strikeOut = ifSet(run.struck),
                .monospace = ifSet(run.code)};
    }

    const MarkdownView& m_view;
    const Theme& m_theme;
};

} // namespace

Element MarkdownView::build(Context& context) const {
    // `document` must be set by now. The renderer is a temporary and lasts only for this
    // statement.
    return Renderer(*this, context.theme()).contentOf(*document);
}

} // namespace quarn
