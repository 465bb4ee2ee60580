#pragma once

#include "ui/layout/flex.h"

namespace quarn {

struct WrapOptions {
    double spacing = 0;
    double runSpacing = 0;
    Main main = Main::start;
    Cross cross = Cross::center;
};

/// Children side by side, continued on the next line when one is full.
struct Wrap : ManyChildren<WrapOptions> {
    using ManyChildren::ManyChildren;
    NodePtr createNode() const;
};

struct GridOptions {
    /// With `minCellWidth`: the most columns there may be. 0 is no limit.
    int columns = 0;
    /// If set, there are as many columns as fit.
    double minCellWidth = 0;
    double spacing = 0;
    double runSpacing = 0;
    /// A cell's width by its height. Without it each line is as high as its highest child.
    double aspectRatio = 0;
};

/// Children in cells of equal width.
struct Grid : ManyChildren<GridOptions> {
    using ManyChildren::ManyChildren;
    NodePtr createNode() const;
};

} // namespace quarn
