#include "ui/layout/toolbar.h"

#include "ui/layout/sizing.h"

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
        const QSizeF size = constraints.constrain(constraints.biggest());
        Node& leading = *childNodes()[0];
        Node& title = *childNodes()[1];
        Node& trailing = *childNodes()[2];
        const auto measure = [&](Node& part, double room) {
            return part.layout({.maxWidth = std::max(0.0, room), .maxHeight = size.height()})
                .width();
        };
        const auto put = [&](Node& part, double x) {
            part.place({x, (size.height() - part.size().height()) / 2});
        };

        const double start = measure(leading, size.width());
        const double end = size.width() - measure(trailing, size.width() - start);
        const double titleWidth = measure(title, end - start);
        const double wish = props().centerTitle ? (size.width() - titleWidth) / 2 : start;
        put(leading, 0);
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
