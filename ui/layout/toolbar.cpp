/*
 * Lays out three parts in a bar, measuring the leading one first, then the trailing one in what is
 * left, and the title last. The width that remains between the ends decides whether the title
 * shares their line or goes below them. Either way the parts are centred vertically on the line
 * they share.
 */
#include "ui/layout/toolbar.h"

#include "ui/layout/sizing.h"

#include <algorithm>
#include <array>

namespace quarn {
namespace {

class ToolbarNode : public NodeOf<Toolbar> {
    void update() override {
        // Wrapped, so that an empty part keeps its place among the children.
        setChildren(std::array<Element, 3>{Padding{0, props().leading}, Padding{0, props().title},
                                           Padding{0, props().trailing}});
        relayout();
    }

    QSizeF performLayout(const Constraints& constraints) override {
        const double width = constraints.constrain(constraints.biggest()).width();
        Node& leading = *childNodes()[0];
        Node& title = *childNodes()[1];
        Node& trailing = *childNodes()[2];
        // The bar grows with a title that wraps, so the parts may be as high as they need.
        const auto measure = [&](Node& part, double room) {
            return part.layout({.maxWidth = std::max(0.0, room)}).width();
        };

        const double start = measure(leading, width);
        // The leading part has precedence: if it takes 100 of 300, the trailing one gets at most
        // 200.
        const double end = width - measure(trailing, width - start);
        const double ends = std::max(leading.size().height(), trailing.size().height());
        // Ends of 100 each in a bar of 300 leave 100, less than 120, so the title moves down. An
        // empty title has no child inside its wrapper and never costs a second line.
        if (end - start < Toolbar::kLeastTitleWidth && title.firstChild()) {
            // The ends on the first line, the title alone below them.
            const double titleWidth = measure(title, width);
            const double first = std::max(ends, constraints.minHeight);
            const QSizeF size =
                constraints.constrain({width, first + title.size().height() + props().titleGap});
            leading.place({0, (first - leading.size().height()) / 2});
            trailing.place({end, (first - trailing.size().height()) / 2});
            const double wish = props().centerTitle ? (width - titleWidth) / 2 : 0;
            title.place({std::max(0.0, wish), first});
            return size;
        }

        const double titleWidth = measure(title, end - start);
        const QSizeF size = constraints.constrain({width, std::max(ends, title.size().height())});
        const auto put = [&](Node& part, double x) {
            part.place({x, (size.height() - part.size().height()) / 2});
        };
        const double wish = props().centerTitle ? (width - titleWidth) / 2 : start;
        put(leading, 0);
        // A centred title gives way to the ends. In a bar of 300 with a start of 120, an end at
        // 260 and a title of 120, the wish of 90 becomes 120.
        put(title, std::max(start, std::min(wish, end - titleWidth)));
        put(trailing, end);
        return size;
    }
};

} // namespace

NodePtr Toolbar::createNode() const {
    return std::make_unique<ToolbarNode>();
}

} // namespace quarn
