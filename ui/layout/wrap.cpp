/*
 * Arranges children in lines, either as wide as they come or in a grid of equal cells. The
 * wrapping node first groups its children into runs, which also lays them out, and then places
 * each run with the width it has left over. The grid node first settles the number of columns from
 * its width, then goes down line by line, finding the height of each before it places that line's
 * cells.
 */
#include "ui/layout/wrap.h"

#include "ui/layout/distribution.h"

#include <cmath>

namespace quarn {
namespace {

class WrapNode : public NodeOf<Wrap> {
    struct Run {
        std::vector<Node*> children;
        QSizeF size{0, 0};
    };

    void update() override {
        setChildren(props().children);
        relayout();
    }

    // Every child is laid out here, so `performLayout` can rely on their sizes when it places
    // them. The runs point to nodes that this node owns and serve for one layout only.
    std::vector<Run> breakIntoRuns(double maxWidth) const {
        const double spacing = props().options.spacing;
        std::vector<Run> runs;
        for (const NodePtr& child : childNodes()) {
            const QSizeF size = child->layout({.maxWidth = maxWidth});
            // With a limit of 100 and a spacing of 10, a run of 60 still takes a child of 30, but
            // one of 31 starts a new run. The test for no runs must come first, as `back()` needs
            // one.
            if (runs.empty() || runs.back().size.width() + spacing + size.width() > maxWidth)
                runs.emplace_back();
            Run& run = runs.back();
            // Spacing counts only between children, so 60 and 30 with a spacing of 10 make 100.
            run.size = {run.size.width() + size.width() + (run.children.empty() ? 0 : spacing),
                        std::max(run.size.height(), size.height())};
            run.children.push_back(child.get());
        }
        return runs;
    }

    QSizeF performLayout(const Constraints& constraints) override {
        const WrapOptions& options = props().options;
        const std::vector<Run> runs = breakIntoRuns(constraints.maxWidth);
        double width = constraints.minWidth;
        for (const Run& run : runs)
            width = std::max(width, run.size.width());

        double y = 0;
        for (const Run& run : runs) {
            auto [x, between] =
                distribute(options.main, width - run.size.width(), run.children.size());
            for (Node* child : run.children) {
                const double free = run.size.height() - child->size().height();
                child->place({x, y + crossOffset(options.cross, free)});
                x += child->size().width() + options.spacing + between;
            }
            y += run.size.height() + options.runSpacing;
        }
        // The loop adds a spacing after every run, and the last one is taken off again: two runs
        // of 20 with 5 between them reach 50 and give 45.
        return {width, runs.empty() ? 0 : y - options.runSpacing};
    }
};

class GridNode : public NodeOf<Grid> {
    void update() override {
        setChildren(props().children);
        relayout();
    }

    size_t columnsIn(double width) const {
        const GridOptions& options = props().options;
        if (options.minCellWidth <= 0)
            return std::max(1, options.columns);
        // A line of n cells has only n - 1 gaps, so one spacing is added to the width to make each
        // cell count with a gap. At a width of 320, cells of 100 and a spacing of 10 this is 330 /
        // 110, so 3.
        const int fitting =
            int((width + options.spacing) / (options.minCellWidth + options.spacing));
        // A width too small for a single cell still gets one column, which also keeps the division
        // by `columns` valid.
        return std::max(1, options.columns > 0 ? std::min(fitting, options.columns) : fitting);
    }

    // With an aspect ratio no child is laid out here, and the caller has to do it.
    double heightOf(std::span<const NodePtr> line, double cellWidth) const {
        if (props().options.aspectRatio > 0)
            return std::round(cellWidth / props().options.aspectRatio);
        double height = 0;
        for (const NodePtr& child : line)
            height = std::max(height, child->layout({cellWidth, cellWidth}).height());
        return height;
    }

    QSizeF performLayout(const Constraints& constraints) override {
        const GridOptions& options = props().options;
        const double width = constraints.constrain(constraints.biggest()).width();
        const size_t columns = columnsIn(width);
        // The distance from one cell's left edge to the next. A width of 300 in 3 columns with a
        // spacing of 10 gives 103.33 and cells of 93; as the positions use the unrounded pitch,
        // rounding does not add up along the line.
        const double pitch = (width + options.spacing) / double(columns);
        const double cellWidth = std::max(0.0, std::floor(pitch - options.spacing));

        double y = 0;
        for (std::span<const NodePtr> rest = childNodes(); !rest.empty();) {
            const auto line = rest.first(std::min(columns, rest.size()));
            const QSizeF cell(cellWidth, heightOf(line, cellWidth));
            for (double column = 0; const NodePtr& child : line) {
                // A child that already came out at the cell's size is not laid out twice; a
                // shorter one is stretched to the line's height.
                if (options.aspectRatio > 0 || child->size() != cell)
                    child->layout(Constraints::tight(cell));
                child->place({pitch * column++, y});
            }
            rest = rest.subspan(line.size());
            y += cell.height() + (rest.empty() ? 0 : options.runSpacing);
        }
        return {width, y};
    }
};

} // namespace

NodePtr Wrap::createNode() const {
    return std::make_unique<WrapNode>();
}

NodePtr Grid::createNode() const {
    return std::make_unique<GridNode>();
}

} // namespace quarn
