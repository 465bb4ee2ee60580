/*
 * Sizes the columns of a table from the text in its cells, then lays out and paints the grid. Each
 * cell is measured twice, once without bounds for the width it could use and once for its longest
 * word, and `tableColumnWidths` turns these into the final widths. A second layout at those widths
 * gives the row heights. The positions of the lines and the height of the head are kept from
 * layout for painting.
 */
#include "ui/markdown/markdown_table.h"

#include "ui/basic/paragraph.h"
#include "ui/tree/environment.h"

#include <QPainter>

#include <cmath>
#include <numeric>

namespace quarn {
namespace {

constexpr double kLineWidth = 1;

/// The narrowest width at which the text breaks no word: the width of its longest word.
double longestWordOf(const Node& node, const Text& text) {
    // Inherited style, text style and span style are merged in that order, because a bold or
    // monospaced word has another width than a plain one.
    const TextStyle base = node.environment().textStyle.merged(text.style);
    std::vector<Paragraph::Run> runs{{text.text, base.resolve(node.theme())}};
    for (const TextSpan& span : text.spans)
        runs.push_back({span.text, base.merged(span.style).resolve(node.theme())});
    Paragraph paragraph(std::move(runs));
    paragraph.layOut({kInfinite, kInfinite}, 0);
    // A search by halves: `breaks` is a width taken as too narrow, `fits` one that breaks no word.
    // From 0 and 300 it tries 150 and moves one of the two there, until they are at most one pixel
    // apart.
    double breaks = 0;
    double fits = std::ceil(paragraph.size().width());
    while (fits - breaks > 1) {
        const double width = std::floor((breaks + fits) / 2);
        paragraph.layOut({width, kInfinite}, 0);
        (paragraph.breaksAWord() ? breaks : fits) = width;
    }
    return fits;
}

// Takes the widest word of all texts below the node. Whatever is not a `Text` adds nothing, nor
// does space around texts inside the cell.
double longestWordIn(const Node& node) {
    double longest = 0;
    if (const Text* text = node.describedAs<Text>())
        longest = longestWordOf(node, *text);
    for (const NodePtr& child : node.childNodes())
        longest = std::max(longest, longestWordIn(*child));
    return longest;
}

class TableGridNode : public NodeOf<TableGrid> {
    bool paintsItself() const override { return true; }

    void update() override {
        setChildren(props().cells);
        relayout();
        repaint();
    }

    QSizeF performLayout(const Constraints& constraints) override {
        const auto columns = size_t(std::max(1, props().columns));
        const Insets& padding = props().cellPadding;
        const std::vector<NodePtr>& cells = childNodes();
        std::vector<double> least(columns, 0);
        std::vector<double> most(columns, 0);
        for (size_t index = 0; index < cells.size(); ++index) {
            Node& cell = *cells[index];
            const size_t column = index % columns;
            // Without bounds the text has no reason to wrap, so this is its width on one line.
            most[column] = std::max(most[column], cell.layout({}).width() + padding.horizontal());
            least[column] = std::max(least[column], longestWordIn(cell) + padding.horizontal());
        }
        // `room` carries in the width from outside a view that scrolls sideways, where the
        // constraints need not limit it.
        const std::vector<double> widths =
            tableColumnWidths(least, most, std::min(props().room, constraints.maxWidth));

        m_lines.clear();
        double top = 0;
        for (size_t start = 0; start < cells.size(); start += columns) {
            if (start > 0) {
                m_lines.push_back(top);
                top += kLineWidth;
            }
            double height = padding.vertical();
            double left = 0;
            for (size_t column = 0; column < columns && start + column < cells.size(); ++column) {
                Node& cell = *cells[start + column];
                // The padding belongs to the column's width, so a column of 100 with 12 on each
                // side leaves the cell 76.
                const double inner = std::max(0.0, widths[column] - padding.horizontal());
                const QSizeF size =
                    cell.layout(Constraints::between({inner, 0}, {inner, kInfinite}));
                cell.place({left + padding.left, top + padding.top});
                height = std::max(height, size.height() + padding.vertical());
                left += widths[column];
            }
            top += height;
            if (start == 0)
                m_headHeight = height;
        }
        return constraints.constrain({std::accumulate(widths.begin(), widths.end(), 0.0), top});
    }

    void paint(QPainter& painter) override {
        // Without cells the layout loop does not run, and `m_headHeight` may still hold the height
        // of an earlier head.
        if (!childNodes().empty())
            painter.fillRect(QRectF(0, 0, size().width(), m_headHeight), props().headColor);
        for (const double top : m_lines)
            painter.fillRect(QRectF(0, top, size().width(), kLineWidth), props().lineColor);
        paintChildren(painter);
    }

    std::vector<double> m_lines;
    double m_headHeight = 0;
};

} // namespace

std::vector<double> tableColumnWidths(std::vector<double> least, std::vector<double> most,
                                      double room) {
    for (size_t column = 0; column < least.size(); ++column) {
        // A word of 400 in a room of 300 counts as 300, so one column alone never asks for more
        // than there is.
        least[column] = std::min(least[column], room);
        most[column] = std::max(std::min(most[column], room), least[column]);
    }
    const double leastTotal = std::accumulate(least.begin(), least.end(), 0.0);
    const double mostTotal = std::accumulate(most.begin(), most.end(), 0.0);
    std::vector<double> widths = least;
    if (!std::isfinite(room)) {
        widths = most;
    } else if (mostTotal <= room && mostTotal > 0) {
        // Everything fits on one line, so the columns grow in proportion: 100 and 200 in a room of
        // 600 become 200 and 400.
        for (size_t column = 0; column < widths.size(); ++column)
            widths[column] = most[column] * room / mostTotal;
    } else if (leastTotal < room) {
        // Each column gets the same share of what it lacks. With least widths of 50 and 100, most
        // of 150 and 300 and a room of 250, the 100 left over is a third of the 300 lacking, which
        // gives about 83.3 and 166.7.
        for (size_t column = 0; column < widths.size(); ++column)
            widths[column] +=
                (most[column] - least[column]) * (room - leastTotal) / (mostTotal - leastTotal);
    }
    // Whole pixels, without losing any to rounding.
    double end = 0;
    // The edges are rounded, not the widths. Three columns of 33.4 end at 33, 67 and 100 and so
    // become 33, 34 and 33, where rounding each alone would give 99.
    for (double& width : widths) {
        const double start = std::round(end);
        end += width;
        width = std::round(end) - start;
    }
    return widths;
}

NodePtr TableGrid::createNode() const {
    return std::make_unique<TableGridNode>();
}

} // namespace quarn
