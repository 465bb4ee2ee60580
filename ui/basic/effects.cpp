/*
 * Gives a child one effect per node: fading, transforming, clipping, hiding, blocking input or
 * describing it to screen readers. Each node hands its child on and differs in what it overrides:
 * painting, layout, or the answers to questions about input and accessibility. Fading and shaped
 * clipping go through an intermediate layer, while a transform is set on the child during layout.
 * The indexed stack is put together from the visibility effect and a Stack.
 */
#include "ui/basic/effects.h"

#include "ui/basic/painting.h"
#include "ui/layout/stack.h"
#include "ui/tree/accessible_tree.h"

#include <QPainter>
#include <QPainterPath>

namespace quarn {
namespace {

class OpacityNode : public NodeOf<Opacity> {
    void update() override {
        setChild(props().child);
        if (std::exchange(m_opacity, props().opacity) != m_opacity)
            repaint();
    }

    void paint(QPainter& painter) override {
        if (m_opacity >= 1)
            return paintChildren(painter);
        // The children are faded as one picture, so that overlapping ones do not show through each
        // other. At an opacity of 0 or less paintLayer returns without painting them.
        paintLayer(painter, paintBounds(), m_opacity, nullptr,
                   [this](QPainter& layer) { paintChildren(layer); });
    }

    double m_opacity = 1;
};

class TransformNode : public LayoutNodeOf<Transform> {
    QSizeF performLayout(const Constraints& constraints) override {
        const Transform& own = props();
        const QSizeF size = layoutChild(constraints);
        const QPointF origin = own.origin.position({0, 0}, size);
        // The slide needs the child's size, so the transform is set during layout: a slide of (0,
        // 1) moves a child 40 high down by 40.
        const QPointF shift =
            own.offset + QPointF(own.slide.x() * size.width(), own.slide.y() * size.height());
        // A point goes through these steps from the last to the first. With a scale of 0.5 about
        // the centre of a 100 by 100 child, the corner (0, 0) becomes (-50, -50), then (-25, -25),
        // and ends at (25, 25).
        if (Node* child = firstChild())
            child->setTransform(QTransform::fromTranslate(origin.x(), origin.y())
                                    .translate(shift.x(), shift.y())
                                    .rotate(own.rotation)
                                    .scale(own.scale, own.scale)
                                    .translate(-origin.x(), -origin.y()));
        return size;
    }
};

class ClipNode : public NodeOf<Clip> {
    void update() override {
        setClipsChildren(props().enabled);
        setChild(props().child);
        relayout();
        repaint();
    }

    void paint(QPainter& painter) override {
        const auto content = [this](QPainter& to) { paintChildren(to); };
        if (!props().enabled)
            return content(painter);
        // A shape takes precedence over the radii. Its mask is applied within the node's
        // rectangle, so a shape that reaches further is still cut off there.
        if (!props().shape)
            return paintClipped(painter, rect(), props().radii, content);
        const QPainterPath mask = props().shape(size());
        paintLayer(painter, rect(), 1, &mask, content);
    }
};

class VisibilityNode : public LayoutNodeOf<Visibility> {
    void update() override {
        setHidden(!props().visible);
        LayoutNodeOf::update();
    }

    QSizeF performLayout(const Constraints& constraints) override {
        // A hidden child that keeps no space is not laid out at all.
        return props().visible || props().keepsSpace ? layoutChild(constraints) : QSizeF(0, 0);
    }
};

class IndexedStackNode : public NodeOf<IndexedStack> {
    void update() override {
        const Elements& pages = props().children;
        // Marks belong to positions, not to pages: added positions start unvisited, and those cut
        // off are forgotten.
        m_visited.resize(pages.size());
        Elements children;
        for (size_t index = 0; index < pages.size(); ++index) {
            const bool current = int(index) == props().index;
            // Once set, a mark stays. After showing page 0 and then page 2 of three, page 0 is
            // kept hidden, page 1 is still not built, and page 2 is visible.
            m_visited[index] = m_visited[index] || current;
            children.push_back(
                when(m_visited[index], Visibility{.visible = current, .child = pages[index]}));
        }
        setChild(Stack{{.expand = true}, children});
    }

    std::vector<bool> m_visited;
};

class IgnorePointerNode : public NodeOf<IgnorePointer> {
    void update() override { setChild(props().child); }
    bool blocksInput() const override { return props().ignoring; }
};

class SemanticsNode : public NodeOf<Semantics> {
    void mounted() override {
        // Only mounting announces an alert; a later change of the role to alert does not.
        if (props().accessibility.role == Role::alert)
            afterLayout([this] { announceAlert(*this); });
    }

    void replaced(const Element& previous) override {
        const auto& before = static_cast<const Semantics*>(previous.description())->accessibility;
        const Accessibility& now = props().accessibility;
        // A change of other fields alone, such as the role, is not announced.
        if (before.value != now.value || before.range != now.range)
            announceValue(*this);
    }

    void update() override { setChild(props().child); }
    std::optional<Accessibility> accessibility() const override { return props().accessibility; }

    void setAccessibleValue(double value) override {
        // Calls a copy, which stays alive even if the callback leads to new props that replace the
        // original.
        if (const auto onValueSet = props().onValueSet)
            onValueSet(value);
    }
};

} // namespace

NodePtr Opacity::createNode() const {
    return std::make_unique<OpacityNode>();
}

NodePtr Transform::createNode() const {
    return std::make_unique<TransformNode>();
}

NodePtr Clip::createNode() const {
    return std::make_unique<ClipNode>();
}

NodePtr Visibility::createNode() const {
    return std::make_unique<VisibilityNode>();
}

NodePtr IndexedStack::createNode() const {
    return std::make_unique<IndexedStackNode>();
}

NodePtr IgnorePointer::createNode() const {
    return std::make_unique<IgnorePointerNode>();
}

NodePtr Semantics::createNode() const {
    return std::make_unique<SemanticsNode>();
}

} // namespace quarn
