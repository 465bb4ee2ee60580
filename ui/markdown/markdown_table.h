#pragma once

#include "ui/tree/node.h"

#include <QColor>

namespace quarn {

/// The widths of a table's columns, given the least that each needs (its longest word) and the
/// most that it could use (its longest text on one line). They fill `room` if they can: what the
/// longest words leave goes to the columns that have more text to wrap. Where even the longest
/// words do not fit, the columns keep their least widths and together are wider than `room`; only
/// a word wider than all of `room` is broken.
std::vector<double> tableColumnWidths(std::vector<double> least, std::vector<double> most,
                                      double room);

/// The cells of a table, row by row, in columns sized by `tableColumnWidths`. The first row is
/// the head; a line parts each row from the next.
struct TableGrid {
    int columns = 1;
    /// The width to fill.
    double room = kInfinite;
    Insets cellPadding;
    QColor headColor;
    QColor lineColor;
    Elements cells;

    NodePtr createNode() const;
};

} // namespace quarn
