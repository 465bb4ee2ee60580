/*
 * Parses markdown with md4c and builds a tree of blocks from its callbacks. `TreeBuilder` keeps
 * the open blocks on a stack: entering a block pushes it, leaving it moves it into its parent, and
 * text goes to the innermost one. Spans do not become nodes; they are counted, and each piece of
 * text takes its style from the counts at that moment. The calls must come in md4c's nested order,
 * every enter matched by its leave.
 */
#include "ui/markdown/markdown_tree.h"

#include <QTextDocumentFragment>

#include <md4c.h>

namespace quarn {
namespace {

using Kind = MarkdownBlock::Kind;

// Counts all open blocks, the root included. It also bounds the recursion of code that walks down
// the tree.
constexpr size_t kDeepestNesting = 24;

// The attribute's text need not end in a zero, so its size is passed on. `a?b=1&amp;c=2` becomes
// `a?b=1&c=2`.
QString textOf(const MD_ATTRIBUTE& attribute) {
    return QString::fromUtf8(attribute.text, attribute.size).replace("&amp;", "&");
}

// What `detail` points to depends on `type`, so each cast must stay within the case it belongs to.
MarkdownBlock blockOf(MD_BLOCKTYPE type, const void* detail) {
    switch (type) {
    case MD_BLOCK_P: return {Kind::paragraph};
    case MD_BLOCK_QUOTE: return {Kind::quote};
    case MD_BLOCK_CODE: return {Kind::code};
    case MD_BLOCK_HR: return {Kind::rule};
    case MD_BLOCK_UL: return {Kind::list};
    case MD_BLOCK_TABLE: return {Kind::table};
    case MD_BLOCK_TR: return {Kind::row};
    case MD_BLOCK_H:
        return {Kind::heading, int(static_cast<const MD_BLOCK_H_DETAIL*>(detail)->level)};
    case MD_BLOCK_OL:
        return {.kind = Kind::list,
                .firstNumber = int(static_cast<const MD_BLOCK_OL_DETAIL*>(detail)->start)};
    case MD_BLOCK_LI: {
        const auto* const item = static_cast<const MD_BLOCK_LI_DETAIL*>(detail);
        // Three states: no value for a plain item, false for `[ ]` and true for `[x]`.
        return {.kind = Kind::item,
                .done = item->is_task ? std::optional(item->task_mark != ' ') : std::nullopt};
    }
    case MD_BLOCK_TH:
    case MD_BLOCK_TD: {
        const MD_ALIGN align = static_cast<const MD_BLOCK_TD_DETAIL*>(detail)->align;
        return {.kind = Kind::cell,
                .isHeaderCell = type == MD_BLOCK_TH,
                .alignment = align == MD_ALIGN_CENTER  ? Qt::AlignHCenter
                             : align == MD_ALIGN_RIGHT ? Qt::AlignRight
                                                       : Qt::AlignLeft};
    }
    // The document and a table's head and body end up here as a `group`, which `leave` dissolves.
    default: return {};
    }
}

/// Turns md4c's events into a tree.
class TreeBuilder {
public:
    // Moves the root out, so it can be called only once, after all blocks have been left.
    MarkdownBlock take() { return std::move(m_open.front()); }

    void enter(MarkdownBlock block) {
        // Past the limit a block is only counted, and its text goes to the deepest block that is
        // open.
        if (m_open.size() < kDeepestNesting)
            m_open.push_back(std::move(block));
        else
            ++m_flattened;
    }

    void leave() {
        // The flattened blocks are the innermost, so their ends come first and must be counted off
        // before a real block is closed.
        if (m_flattened > 0) {
            --m_flattened;
            return;
        }
        // The block has to be moved out before `pop_back` destroys it; after that, `back()` is its
        // parent.
        MarkdownBlock block = std::move(m_open.back());
        m_open.pop_back();
        // The document, and a table's head and body, only hold what matters.
        auto& siblings = m_open.back().children;
        // A table thus holds its rows directly, head row first.
        if (block.kind == Kind::group)
            std::ranges::move(block.children, std::back_inserter(siblings));
        else
            siblings.push_back(std::move(block));
    }

    void span(MD_SPANTYPE type, const void* detail, int change) {
        // Only the outermost image starts a picture. One nested in its alternative text just adds
        // its words there.
        if (type == MD_SPAN_IMG && change > 0 && m_spans[type] == 0)
            runs().push_back(
                {.pictureLink = textOf(static_cast<const MD_SPAN_IMG_DETAIL*>(detail)->src)});
        m_spans[type] += change;
    }

    void text(MD_TEXTTYPE type, QString text) {
        // A line end in the source is not a line break in the result, so the words around it are
        // parted by a space.
        if (type == MD_TEXT_SOFTBR)
            text = " ";
        else if (type == MD_TEXT_ENTITY)
            text = QTextDocumentFragment::fromHtml(text).toPlainText();
        // The last run is the picture that `span` has just added, so `![a *b*](c)` gets the text
        // "a b", without styles.
        if (m_spans[MD_SPAN_IMG] > 0) {
            runs().back().text += text;
            return;
        }
        runs().push_back({.text = text,
                          .bold = m_spans[MD_SPAN_STRONG] > 0,
                          .italic = m_spans[MD_SPAN_EM] > 0,
                          .struck = m_spans[MD_SPAN_DEL] > 0,
                          .code = m_spans[MD_SPAN_CODE] > 0,
                          .link = m_spans[MD_SPAN_A] > 0});
    }

private:
    /// Where text goes. A tight list item holds its text itself; text that follows a block inside
    /// it becomes a paragraph after that block, so that it keeps its place.
    std::vector<MarkdownRun>& runs() {
        MarkdownBlock& open = m_open.back();
        if (open.children.empty())
            return open.runs;
        if (open.children.back().kind != Kind::paragraph)
            open.children.push_back({Kind::paragraph});
        return open.children.back().runs;
    }

    std::vector<MarkdownBlock> m_open{1};
    int m_flattened = 0;
    // Counts instead of flags, so that the end of an inner span does not end an outer one of the
    // same type.
    std::map<MD_SPANTYPE, int> m_spans;
};

TreeBuilder& builderOf(void* userData) {
    return *static_cast<TreeBuilder*>(userData);
}

} // namespace

MarkdownBlock parseMarkdown(const QString& text) {
    // md4c takes plain function pointers, so the lambdas capture nothing and reach the builder
    // through the user data. Returning 0 lets the parser go on.
    const MD_PARSER parser{
        .flags = MD_DIALECT_GITHUB | MD_FLAG_NOHTML,
        .enter_block =
            [](MD_BLOCKTYPE type, void* detail, void* self) {
                builderOf(self).enter(blockOf(type, detail));
                return 0;
            },
        .leave_block =
            [](MD_BLOCKTYPE, void*, void* self) {
                builderOf(self).leave();
                return 0;
            },
        .enter_span =
            [](MD_SPANTYPE type, void* detail, void* self) {
                builderOf(self).span(type, detail, 1);
                return 0;
            },
        .leave_span =
            [](MD_SPANTYPE type, void* detail, void* self) {
                builderOf(self).span(type, detail, -1);
                return 0;
            },
        .text =
            [](MD_TEXTTYPE type, const MD_CHAR* bytes, MD_SIZE size, void* self) {
                builderOf(self).text(type, QString::fromUtf8(bytes, size));
                return 0;
            },
    };
    TreeBuilder builder;
    // Must outlive the call to `md_parse`, which reads from its buffer. The size is in bytes, not
    // in characters.
    const QByteArray source = text.toUtf8();
    md_parse(source.constData(), MD_SIZE(source.size()), &parser, &builder);
    return builder.take();
}

} // namespace quarn
