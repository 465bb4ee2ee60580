/*
 * Sizes a stack and places its children over each other. The children that are not `Positioned`
 * are laid out first, since the largest of them decides the stack's size, and only then are the
 * positioned ones fitted into it. When built, `Positioned` hands on its child; the node reads the
 * distances back through `describedAs`.
 */
#include "ui/layout/stack.h"

namespace quarn {
namespace {

using Length = std::optional<double>;

// Two edges outweigh a given length: 10 and 20 in a room of 100 give 70. Edges that overlap give
// 0.
Length spanned(Length start, Length end, Length length, double room) {
    return start && end ? std::max(0.0, room - *start - *end) : length;
}

// The start edge wins over the end edge. With only an end of 20 and 70 free, the position is 50.
double positionOf(Length start, Length end, double free, double aligned) {
    return start ? *start : end ? free - *end : aligned;
}

class StackNode : public NodeOf<Stack> {
    void update() override {
        setChildren(props().children);
        relayout();
    }

    QSizeF performLayout(const Constraints& constraints) override {
        const StackOptions& options = props().options;
        std::optional<QSizeF> largest;
        for (const NodePtr& child : childNodes())
            if (!child->describedAs<Positioned>())
                largest = child->layout(options.expand ? constraints : constraints.loosened())
                              .expandedTo(largest.value_or(QSizeF(0, 0)));

        // With no child to measure by, the stack takes the biggest size allowed.
        const QSizeF size = constraints.constrain(largest.value_or(constraints.biggest()));
        for (const NodePtr& child : childNodes()) {
            if (const auto* positioned = child->describedAs<Positioned>())
                layOutPositioned(*child, *positioned, size);
            else
                child->place(options.alignment.position(child->size(), size));
        }
        return size;
    }

    void layOutPositioned(Node& child, const Positioned& at, QSizeF room) const {
        const Length width = spanned(at.left, at.right, at.width, room.width());
        const Length height = spanned(at.top, at.bottom, at.height, room.height());
        // A known length is minimum and maximum at once, so the child must take it. An unknown one
        // leaves the child free, even to outgrow the stack.
        const QSizeF size = child.layout({width.value_or(0), width.value_or(kInfinite),
                                          height.value_or(0), height.value_or(kInfinite)});
        const QSizeF free = room - size;
        const QPointF aligned = props().options.alignment.position(size, room);
        child.place({positionOf(at.left, at.right, free.width(), aligned.x()),
                     positionOf(at.top, at.bottom, free.height(), aligned.y())});
    }
};

} // namespace

NodePtr Stack::createNode() const {
    return std::make_unique<StackNode>();
}

Element Positioned::build(Context& context) const {
    // The distances are read during layout, so new ones take effect only if it runs again.
    context.node().relayout();
    Qt::Edges heldTo;
    heldTo.setFlag(Qt::LeftEdge, left.has_value());
    heldTo.setFlag(Qt::TopEdge, top.has_value());
    heldTo.setFlag(Qt::RightEdge, right.has_value());
    heldTo.setFlag(Qt::BottomEdge, bottom.has_value());
    context.node().setCovers(covers, heldTo);
    return child;
}

} // namespace quarn
