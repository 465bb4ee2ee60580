#include "ui/scroll/scroll_view.h"

#include "ui/layout/sizing.h"
#include "ui/scroll/scroll_node.h"

#include <cmath>

namespace quarn {
namespace {

class ScrollViewNode : public ScrollNode {
    const ScrollView& props() const { return *describedAs<ScrollView>(); }

    void update() override {
        configure(props().axis, false, props().showsBar, props().controller);
        setTakesKeys(props().takesKeys);
        setChild(Padding{props().padding, props().child});
        relayout();
    }

    QSizeF performLayout(const Constraints& constraints) override {
        const double room = along(axis(), constraints.biggest());
        // Centred content stays clear of a floating button.
        const double least =
            props().fillsViewport && std::isfinite(room) ? std::max(0.0, room - endRoom()) : 0;
        const QSizeF content = firstChild()->layout(
            Constraints::between(sizeOn(axis(), least, across(axis(), constraints.smallest())),
                                 sizeOn(axis(), kInfinite, across(axis(), constraints.biggest()))));
        const bool overflows = std::isfinite(room) && along(axis(), content) - room >= 1;
        const double bar = props().barBeside && props().showsBar && overflows ? barZone() : 0;
        const QSizeF size = constraints.constrain(content + sizeOn(axis(), 0, bar));
        // A parent that only measures, without a bound, must not cost us the position. So must
        // `IntrinsicWidth`, which first measures a vertical view without a width: its content is
        // shorter then, and would cut the offset that Tab has just scrolled to. A horizontal view,
        // such as a row of tabs, is laid out without a bound on its height.
        const bool laysOut = std::isfinite(room) &&
                             (axis() == Axis::horizontal || std::isfinite(constraints.maxWidth));
        if (laysOut)
            setExtents(along(axis(), size), along(axis(), content));
        firstChild()->place(pointOn(axis(), laysOut ? -scrollOffset() : 0));
        return size;
    }
};

} // namespace

NodePtr ScrollView::createNode() const {
    return std::make_unique<ScrollViewNode>();
}

} // namespace quarn
