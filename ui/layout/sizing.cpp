/*
 * Nodes that each turn the constraints they get into others for a single child, then derive their
 * own size from the child's. Most do so in one pass; the intrinsic ones lay the child out twice,
 * first to measure and then to fix a length. `Fitted` scales its child by a transform, and
 * `LayoutBuilder` builds its child only during layout, once the constraints are known. `SizedBox`
 * and `MaxWidth` are merely combinations of the others.
 */
#include "ui/layout/sizing.h"

#include <QTransform>

#include <cmath>

namespace quarn {
namespace {

class PaddingNode : public LayoutNodeOf<Padding> {
    QSizeF performLayout(const Constraints& constraints) override {
        const Insets& insets = props().insets;
        return layoutChild(constraints.deflated(insets), {insets.left, insets.top}) +
               QSizeF(insets.horizontal(), insets.vertical());
    }
};

/// Lays the child out, takes the size that `sizeFor` makes of the child's, and aligns the child.
template <class SizeFor>
QSizeF alignChild(Node& node, const Constraints& forChild, Alignment alignment, SizeFor sizeFor) {
    Node* child = node.firstChild();
    // Without a child, `sizeFor` still gets a size of 0 by 0, so an empty node can take up space.
    const QSizeF inner = child ? child->layout(forChild) : QSizeF(0, 0);
    const QSizeF size = sizeFor(inner);
    if (child)
        child->place(alignment.position(inner, size));
    return size;
}

class AlignNode : public LayoutNodeOf<Align> {
    // A factor goes by the child: 50 with a factor of 2 gives 100. Without one the node takes all
    // there is, or the child's own length where there is no bound.
    static double lengthFor(double inner, std::optional<double> factor, double maximum) {
        return factor || !std::isfinite(maximum) ? inner * factor.value_or(1) : maximum;
    }

    QSizeF performLayout(const Constraints& constraints) override {
        // Loosened, so that the child may be smaller than this node and leave space to align it
        // in.
        return alignChild(*this, constraints.loosened(), props().alignment, [&](QSizeF inner) {
            return constraints.constrain(
                {lengthFor(inner.width(), props().widthFactor, constraints.maxWidth),
                 lengthFor(inner.height(), props().heightFactor, constraints.maxHeight)});
        });
    }
};

class ConstrainedNode : public LayoutNodeOf<Constrained> {
    QSizeF performLayout(const Constraints& constraints) override {
        const Constrained& own = props();
        return layoutChild(
            Constraints{own.minWidth, own.maxWidth, own.minHeight, own.maxHeight}.within(
                constraints));
    }
};

class FractionalSizeNode : public LayoutNodeOf<FractionalSize> {
    QSizeF performLayout(const Constraints& constraints) override {
        Constraints inner = constraints;
        // Scales the maximum first and then copies it to the minimum: of 400 with 0.5, both become
        // 200, which forces the child to that width. An infinite maximum has no fraction, so there
        // the limits stay as they are.
        if (props().width && std::isfinite(inner.maxWidth))
            inner.minWidth = inner.maxWidth *= *props().width;
        if (props().height && std::isfinite(inner.maxHeight))
            inner.minHeight = inner.maxHeight *= *props().height;
        return alignChild(*this, inner, props().alignment,
                          [&](QSizeF size) { return constraints.constrain(size); });
    }
};

class AspectRatioNode : public LayoutNodeOf<AspectRatio> {
    QSizeF performLayout(const Constraints& constraints) override {
        // Zero, negative, infinite and NaN ratios all fall back to a square, which keeps the
        // division below valid.
        const double ratio = props().ratio > 0 && std::isfinite(props().ratio) ? props().ratio : 1;
        // The tighter side decides: in 400 by 100 with a ratio of 2, the height allows a width of
        // 200. Minimum sizes go before the ratio, as `constrain` is applied last.
        const double width = std::min(constraints.maxWidth, constraints.maxHeight * ratio);
        const QSizeF size = constraints.constrain({std::round(width), std::round(width / ratio)});
        return layoutChild(Constraints::tight(size));
    }
};

class IntrinsicWidthNode : public LayoutNodeOf<IntrinsicWidth> {
    QSizeF performLayout(const Constraints& constraints) override {
        Constraints inner = constraints;
        inner.maxWidth = kInfinite;
        // The inner layout measures the child without a bound on its width, and the outer
        // constraints then limit the result. A child 500 wide under a maximum of 300 is laid out
        // again at exactly 300, where its text can wrap.
        inner.minWidth = inner.maxWidth = constraints.constrain(layoutChild(inner)).width();
        return layoutChild(inner);
    }
};

class IntrinsicHeightNode : public LayoutNodeOf<IntrinsicHeight> {
    QSizeF performLayout(const Constraints& constraints) override {
        Constraints inner = constraints;
        inner.maxHeight = kInfinite;
        inner.minHeight = inner.maxHeight = constraints.constrain(layoutChild(inner)).height();
        return layoutChild(inner);
    }
};

class FittedNode : public LayoutNodeOf<Fitted> {
    QSizeF performLayout(const Constraints& constraints) override {
        const QSizeF natural = layoutChild({});
        // Also keeps the divisions below from dividing by zero.
        if (natural.isEmpty())
            return constraints.smallest();
        double scale = std::min(constraints.maxWidth / natural.width(),
                                constraints.maxHeight / natural.height());
        // With no bound on either side the scale is infinite, and even a child that may be
        // enlarged keeps its natural size. Otherwise the smaller quotient wins: 200 by 100 within
        // 100 by 100 is scaled by 0.5 to 100 by 50.
        if (!props().enlarges || !std::isfinite(scale))
            scale = std::min(scale, 1.0);
        const QSizeF size = constraints.constrain(natural * scale);
        // Aligned by the scaled size, since the transform changes only how the child appears and
        // not the size it was laid out with.
        firstChild()->place(props().alignment.position(natural * scale, size));
        firstChild()->setTransform(QTransform::fromScale(scale, scale));
        return size;
    }
};

class LayoutBuilderNode : public NodeOf<LayoutBuilder> {
    void replaced(const Element& previous) override {
        // Of several replacements before the next layout only the first is kept, as the present
        // child was built by that one.
        if (!m_builtBy)
            m_builtBy = previous;
    }

    void update() override {
        // Forgets the constraints, so that a new builder runs even if the next layout brings the
        // same ones.
        m_builtFor.reset();
        relayout();
    }

    QSizeF performLayout(const Constraints& constraints) override {
        // While the constraints stay equal, the child is only laid out again, not rebuilt.
        if (std::exchange(m_builtFor, constraints) != constraints) {
            guarded([&] { setChild(props().builder(constraints)); });
            // Let go only after `setChild`, when the child of the earlier builder has had its
            // replacement.
            m_builtBy = {};
        }
        return layoutChild(constraints);
    }

    std::optional<Constraints> m_builtFor;
    /// Keeps the captures of an earlier builder alive while its child is still there.
    Element m_builtBy;
};

} // namespace

NodePtr Padding::createNode() const {
    return std::make_unique<PaddingNode>();
}

NodePtr Align::createNode() const {
    return std::make_unique<AlignNode>();
}

NodePtr Constrained::createNode() const {
    return std::make_unique<ConstrainedNode>();
}

// A given length becomes both minimum and maximum; a missing one leaves 0 to infinite, which is no
// limit.
Element SizedBox::build(Context&) const {
    return Constrained{width.value_or(0), width.value_or(kInfinite), height.value_or(0),
                       height.value_or(kInfinite), child};
}

Element MaxWidth::build(Context&) const {
    return Align{Alignment::topCenter, SizedBox{.width = width, .child = child}};
}

NodePtr FractionalSize::createNode() const {
    return std::make_unique<FractionalSizeNode>();
}

NodePtr AspectRatio::createNode() const {
    return std::make_unique<AspectRatioNode>();
}

NodePtr IntrinsicWidth::createNode() const {
    return std::make_unique<IntrinsicWidthNode>();
}

NodePtr IntrinsicHeight::createNode() const {
    return std::make_unique<IntrinsicHeightNode>();
}

NodePtr Fitted::createNode() const {
    return std::make_unique<FittedNode>();
}

NodePtr LayoutBuilder::createNode() const {
    return std::make_unique<LayoutBuilderNode>();
}

} // namespace quarn
