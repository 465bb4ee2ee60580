#pragma once

#include <QString>

#include <optional>
#include <vector>

namespace quarn {

/// A stretch of text in one style, or a picture.
struct MarkdownRun {
    /// Of a picture: its alternative text.
    QString text;
    std::optional<QString> pictureLink;
    bool bold = false;
    bool italic = false;
    bool struck = false;
    bool code = false;
    bool link = false;
};

/// A block of a markdown text, with the blocks inside it.
struct MarkdownBlock {
    enum class Kind { group, paragraph, heading, quote, code, rule, list, item, table, row, cell };

    Kind kind = Kind::group;
    /// Of a heading: 1 to 6.
    int level = 0;
    /// Of an ordered list.
    std::optional<int> firstNumber;
    /// Of an item of a task list.
    std::optional<bool> done;
    bool isHeaderCell = false;
    Qt::Alignment alignment = Qt::AlignLeft;
    std::vector<MarkdownRun> runs;
    std::vector<MarkdownBlock> children;
};

/// Reads GitHub's dialect. HTML is left as the text that it is; what nests too deeply is flattened.
MarkdownBlock parseMarkdown(const QString& text);

} // namespace quarn
