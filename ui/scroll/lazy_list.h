#pragma once

#include "ui/scroll/scroll_controller.h"
#include "ui/tree/node.h"

namespace quarn {

/// A scrolling list of any length. Its rows may differ in height, and only those in or near the
/// viewport exist, so a row loses its state when it is far out of view.
struct LazyList {
    int count = 0;
    /// Is also called while scrolling, so what it reads must not shrink without a rebuild.
    std::function<Element(int index)> builder;
    /// What identifies a row when rows are inserted or removed. With it, rows keep their state and
    /// the view stays on the rows that it shows.
    std::function<QString(int index)> keyOf;
    /// A header stays at the top until the next one pushes it out, where it covers no more than
    /// 40 % of the viewport; in a lower one it scrolls like any row. Give it a background.
    std::function<bool(int index)> isHeader;
    Axis axis = Axis::vertical;
    /// Starts at the bottom, with row 0 there, as a chat does.
    bool reverse = false;
    ScrollController* controller = nullptr;
    Insets padding;
    double spacing = 0;
    /// Centres rows of at most this width, while the scroll bar stays at the edge.
    double maxWidth = kInfinite;
    /// Is only as long as its rows, if they are shorter than the room there is.
    bool shrinkWrap = false;
    /// Called once for each `count` when the last row comes near.
    Callback onEndReached;

    NodePtr createNode() const;
};

} // namespace quarn
