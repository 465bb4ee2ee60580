/*
 * Turns the descriptions of boxes, dividers and custom painting into nodes that lay them out and
 * paint them. An update sets the child and asks for layout and repaint, both of which read the
 * current props again. A box also passes its colour down through the environment, so that
 * descendants know their ground. It paints from back to front: shadow, colour, gradient, films,
 * children, border. The dividers have no node of their own; they build a padded box.
 */
#include "ui/basic/box.h"

#include "ui/basic/painting.h"
#include "ui/layout/sizing.h"
#include "ui/theme/theme.h"
#include "ui/tree/environment.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <utility>

namespace quarn {
namespace {

QLinearGradient brushOf(const Gradient& gradient, QSizeF size) {
    QLinearGradient brush =
        linearGradient(gradient.from.position({0, 0}, size), gradient.to.position({0, 0}, size));
    // At least 1, so that a single colour lands at 0 instead of dividing by zero. Three colours
    // without stops lie at 0, 0.5 and 1; if there are fewer stops than colours, the remaining
    // colours take these even places.
    const auto last = double(std::max<size_t>(1, gradient.colors.size() - 1));
    for (size_t index = 0; index < gradient.colors.size(); ++index)
        brush.setColorAt(index < gradient.stops.size() ? gradient.stops[index]
                                                       : double(index) / last,
                         gradient.colors[index]);
    return brush;
}

class BoxNode : public NodeOf<Box> {
    void update() override {
        const Box& box = props();
        // Comes before setChild: on the first update there is no child yet, so the environment is
        // in place before one arrives and nothing needs a refresh.
        groundChildren();
        setChild(box.alignment && box.child ? Align{*box.alignment, box.child} : box.child);
        relayout();
        repaint();
    }

    /// Tells what lies below, such as a control choosing the colour of its state layers, on what
    /// they stand.
    void groundChildren() {
        const QColor color = props().color;
        // A box that shows no colour of its own leaves its children on the parent's ground. The
        // environment is reset only if the box had set one before.
        if (!color.isValid() || color.alpha() == 0) {
            if (std::exchange(m_grounds, false)) {
                setEnvironment(parentEnvironment());
                refreshDescendants();
            }
            return;
        }
        Environment own = parentEnvironment();
        // `own` is still a copy of the parent's environment here, so a translucent colour is
        // blended over the ground behind the box.
        own.ground = alphaBlend(color, own.groundColor());
        // The exchange runs first and marks the box as grounding in any case. `m_own` counts only
        // if the box was grounding until now, since it may be left over from before the colour
        // went away.
        if (std::exchange(m_grounds, true) && own == m_own)
            return;
        const bool mounted = firstChild() != nullptr;
        m_own = own;
        setEnvironment(m_own);
        if (mounted)
            refreshDescendants();
    }

    bool isSolid() const override {
        return props().color.isValid() || !props().gradient.colors.empty();
    }

    QSizeF performLayout(const Constraints& constraints) override {
        const Box& box = props();
        // A given width or height is both the least and the greatest; one that is not given leaves
        // the range open from 0 to infinity.
        const Constraints own = Constraints{box.width.value_or(0), box.width.value_or(kInfinite),
                                            box.height.value_or(0), box.height.value_or(kInfinite)}
                                    .within(constraints);
        if (!firstChild())
            return own.constrain(own.biggest());
        // The child gets what the padding leaves, and the padding is added again: a child of 100
        // by 20 with 8 on each side asks for 116 by 36.
        return own.constrain(
            layoutChild(own.deflated(box.padding), {box.padding.left, box.padding.top}) +
            QSizeF(box.padding.horizontal(), box.padding.vertical()));
    }

    QRectF computePaintBounds() const override {
        // A clipped child cannot paint past the edge, so only the shadow can reach beyond the
        // rectangle.
        return shadowBounds(rect(), props().elevation) |
               (props().clip ? rect() : Node::computePaintBounds());
    }

    void paint(QPainter& painter) override {
        const Box& box = props();
        paintShadow(painter, rect(), box.radii, box.elevation);
        if (box.color.isValid())
            fill(painter, box.color);
        if (!box.gradient.colors.empty())
            fill(painter, brushOf(box.gradient, size()));
        // Films offered for this very node go over its fill but under its children.
        FaceFilm::paintOn(*this, painter);
        if (box.clip)
            paintClipped(painter, rect(), box.radii, [this](QPainter& to) { paintChildren(to); });
        else
            paintChildren(painter);
        // Painted last, over the children, which is why paintsOverChildren() depends on the
        // border.
        if (hasBorder())
            painter.fillPath(outlinePath(rect(), box.radii, box.border.width), box.border.color);
    }

    bool paintsItself() const override {
        return props().color.isValid() || !props().gradient.colors.empty() ||
               props().elevation > 0 || paintsOverChildren();
    }

    bool paintsOverChildren() const override { return hasBorder(); }

    bool hasBorder() const { return props().border.color.isValid() && props().border.width > 0; }

    Environment m_own;
    bool m_grounds = false;

    void fill(QPainter& painter, const QBrush& brush) const {
        if (props().radii != Radii())
            return painter.fillPath(roundedPath(rect(), props().radii), brush);
        // Without smoothing, neighbours meet without a seam at every scale.
        painter.setRenderHint(QPainter::Antialiasing, painter.worldTransform().isRotating());
        painter.fillRect(rect(), brush);
        // On again for what is painted next, such as the children and the border.
        painter.setRenderHint(QPainter::Antialiasing);
    }
};

class CustomPaintNode : public NodeOf<CustomPaint> {
    void update() override {
        setChild(props().child);
        relayout();
        repaint();
    }

    QSizeF performLayout(const Constraints& constraints) override {
        // With a child, the child alone decides the size and `size` plays no part.
        return firstChild() ? layoutChild(constraints) : props().size;
    }

    QRectF computePaintBounds() const override {
        const double overflow = props().overflow;
        return Node::computePaintBounds() |
               rect().adjusted(-overflow, -overflow, overflow, overflow);
    }

    bool paintsItself() const override { return bool(props().painter); }

    void paint(QPainter& painter) override {
        if (props().painter) {
            // Keeps a pen, clip or transform that the function sets from reaching the children
            // painted after it.
            painter.save();
            props().painter(painter, size());
            painter.restore();
        }
        paintChildren(painter);
    }
};

} // namespace

NodePtr Box::createNode() const {
    return std::make_unique<BoxNode>();
}

Element Divider::build(Context& context) const {
    // A line of 1 in a space of 16 gets 7.5 above and below. A line thicker than its space gets no
    // margin and takes its full thickness.
    const double margin = std::max(0.0, space - thickness) / 2;
    return Padding{
        {indent, margin, endIndent, margin},
        Box{.height = thickness, .color = colorOr(color, context.theme().dividerColor())}};
}

Element VerticalDivider::build(Context& context) const {
    // No height is set, so the childless box takes all the height it is given.
    return Padding{
        {std::max(0.0, space - thickness) / 2, 0},
        Box{.width = thickness, .color = colorOr(color, context.theme().dividerColor())}};
}

NodePtr CustomPaint::createNode() const {
    return std::make_unique<CustomPaintNode>();
}

} // namespace quarn
