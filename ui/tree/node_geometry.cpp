// Where nodes are: layout, painting and hit testing.
#include "ui/tree/node.h"
#include "ui/tree/root_widget.h"

#include <QPainter>

#include <cmath>

namespace quarn {

QSizeF Node::layout(const Constraints& constraints) {
    // An empty m_constraints equals no constraints, so a first layout always runs through.
    if (!m_needsLayout && m_constraints == constraints)
        return m_size;

    const bool isNew = !m_constraints;
    const QSizeF oldSize = m_size;
    const QRectF oldBounds = m_paintBounds;
    m_size = constraints.constrain(performLayout(constraints));
    // Must follow performLayout() and the assignment of m_size: the bounds start from rect() and
    // join those of the children just placed.
    m_paintBounds = computePaintBounds();
    m_constraints = constraints;
    m_needsLayout = false;

    // A new node is painted because its parent's children have changed.
    if (std::exchange(m_childrenMoved, false) || m_size != oldSize || m_paintBounds != oldBounds)
        if (!isNew)
            damage(oldBounds | m_paintBounds);
    return m_size;
}

QSizeF Node::performLayout(const Constraints& constraints) {
    return layoutChild(constraints);
}

QSizeF Node::layoutChild(const Constraints& constraints, QPointF offset) {
    Node* child = firstChild();
    if (!child)
        return constraints.smallest();
    // Placed first, so that damage raised by the child's layout is mapped through its new offset.
    // The old spot is repainted by this node, as place() sets its m_childrenMoved.
    child->place(offset);
    return child->layout(constraints);
}

QRectF Node::computePaintBounds() const {
    QRectF bounds = rect();
    if (!m_clipsChildren)
        for (const NodePtr& child : m_children)
            if (!child->m_hidden)
                bounds |= child->transformToParent().mapRect(child->m_paintBounds);
    return bounds;
}

void Node::place(QPointF offset) {
    const double ratio = m_root->pixelRatio();
    // At a ratio of 1.5, an offset of 10.5 is 15.75 pixels, which rounds to 16 and is kept as
    // 10.67. Moves that round to the same pixel thus cause no repaint.
    offset = QPointF(std::round(offset.x() * ratio), std::round(offset.y() * ratio)) / ratio;
    if (std::exchange(m_offset, offset) != offset)
        m_parent->m_childrenMoved = true;
}

void Node::setTransform(const QTransform& transform) {
    if (transform == (m_transform ? *m_transform : QTransform()))
        return;
    m_transform = transform.isIdentity() ? nullptr : std::make_unique<QTransform>(transform);
    // The parent's paint bounds include this node's transformed ones, so it is the parent that is
    // laid out again. The flag makes it repaint even if its size and bounds come out the same.
    m_parent->m_childrenMoved = true;
    m_parent->relayout();
}

QTransform Node::transformToParent() const {
    const QTransform shift = QTransform::fromTranslate(m_offset.x(), m_offset.y());
    // Qt applies the left factor first: the node is scaled about its own origin, then shifted.
    // With a scale of 2 and an offset of 10, x = 5 maps to 20; the other order would give 30.
    return m_transform ? *m_transform * shift : shift;
}

QTransform Node::transformTo(const Node* above) const {
    QTransform transform;
    for (const Node* node = this; node && node != above; node = node->m_parent)
        transform *= node->transformToParent();
    return transform;
}

namespace {

/// The smallest rectangle that holds what `cover` leaves of `area`.
QRectF uncovered(QRectF area, const QRectF& cover) {
    // Only a cover that spans one dimension and reaches over an edge can shrink the rectangle. If
    // the area runs from 0 to 100 downwards, a cover of full width from 0 to 30 leaves 30 to 100;
    // one in the middle or in a corner leaves the area as it is, since the rest still needs all of
    // it.
    const bool spansWidth = cover.left() <= area.left() && cover.right() >= area.right();
    const bool spansHeight = cover.top() <= area.top() && cover.bottom() >= area.bottom();
    if (spansWidth && spansHeight)
        return {};
    if (spansWidth && cover.top() <= area.top() && cover.bottom() > area.top())
        area.setTop(cover.bottom());
    else if (spansWidth && cover.bottom() >= area.bottom() && cover.top() < area.bottom())
        area.setBottom(cover.top());
    else if (spansHeight && cover.left() <= area.left() && cover.right() > area.left())
        area.setLeft(cover.right());
    else if (spansHeight && cover.right() >= area.right() && cover.left() < area.right())
        area.setRight(cover.left());
    return area;
}

} // namespace

QRectF Node::visibleRectInWindow() const {
    return shownRectInWindow(true);
}

QRectF Node::clippedRectInWindow() const {
    return shownRectInWindow(false);
}

QRectF Node::shownRectInWindow(bool withoutCovers) const {
    QRectF area = rect();
    for (const Node* node = this; node && !area.isEmpty(); node = node->m_parent) {
        // Clipped in the node's own coordinates, then mapped to those of its parent, where the
        // covers among its siblings are measured.
        area =
            node->transformToParent().mapRect(node->m_clipsChildren ? area & node->rect() : area);
        if (node->m_parent && withoutCovers)
            node->m_parent->forEachCover(*node, [&](const Node& cover) {
                // A cover hides by its rect(), not its paint bounds, so its shadow does not count
                // as hiding anything.
                area = uncovered(area, cover.transformToParent().mapRect(cover.rect()));
            });
    }
    return area.isEmpty() ? QRectF() : area & m_root->rect();
}

void Node::setCovers(bool covers, Qt::Edges heldTo) {
    m_covers = covers;
    m_coverEdges = heldTo;
    // Not reset when covering ends: forEachCover() checks each child's m_covers, so an outdated
    // flag costs a search and nothing more.
    if (covers && m_parent)
        m_parent->m_hasCover = true;
}

void Node::forEachCover(const Node& below, const std::function<void(const Node&)>& visit) const {
    if (!m_hasCover)
        return;
    // Later children are painted over earlier ones, so a cover counts if it comes after `below`,
    // or if paintsOnTop() lifts it there.
    bool isAfter = false;
    for (const NodePtr& child : m_children) {
        if (child.get() == &below)
            isAfter = true;
        else if (child->m_covers && !child->m_hidden && child->m_constraints &&
                 (isAfter || paintsOnTop(*child)))
            visit(*child);
    }
}

void Node::relayout() {
    // Every ancestor is marked, because layout() comes down from the top and would stop at an
    // unmarked node whose constraints are the same, never reaching this one.
    for (Node* node = this; node; node = node->m_parent)
        node->m_needsLayout = true;
    m_root->frames().schedule();
}

void Node::repaint() {
    if (m_constraints)
        damage(m_paintBounds);
}

void Node::damage(QRectF area) {
    ScrollSurface* const own = scrollSurface();
    const ScrollSurface* within = nullptr;
    for (Node* node = this; node; node = node->m_parent) {
        // A node's clip cuts off its children, not its own painting, so the area skips the clip of
        // the node where the damage began.
        if (node != this && node->m_clipsChildren)
            area &= node->rect();
        if (area.isEmpty())
            return;
        node->damaged();
        // Tested after damaged(), so the hidden node still hears of the change, but nothing above
        // it does.
        if (node->m_hidden)
            return;
        if (ScrollSurface* surface = node == this ? nullptr : node->scrollSurface()) {
            surface->damagedBelow(area);
            // Overwritten on the way up, so the outermost surface around the node is the one
            // passed on. Each surface gets the area in its own node's coordinates, before it is
            // mapped further.
            within = surface;
        }
        area = node->transformToParent().mapRect(area);
    }
    if (own)
        own->damagedItself(area);
    else
        m_root->frames().repaint(area, within);
}

void Node::paintChildren(QPainter& painter) {
    if (m_clipsChildren) {
        painter.save();
        painter.setClipRect(rect(), Qt::IntersectClip);
    }
    // Read after the clip is set, so that children scrolled out of a clipping node are skipped.
    // Both rectangles compared are in this node's coordinates.
    const bool culls = m_children.size() > 1 && painter.hasClipping();
    const QRectF exposed = culls ? painter.clipBoundingRect() : QRectF();
    for (const NodePtr& child : m_children)
        if (!culls || exposed.intersects(child->transformToParent().mapRect(child->m_paintBounds)))
            paintChild(painter, *child);
    if (m_clipsChildren)
        painter.restore();
}

void Node::paintChild(QPainter& painter, Node& child) {
    if (child.m_hidden || !child.m_constraints)
        return;
    if (!child.m_transform && child.m_offset.isNull())
        return child.paint(painter);
    const QTransform outer = painter.worldTransform();
    // Only the world transform is put back afterwards; a node that changes other painter state,
    // such as the clip, must restore it itself, as paintChildren() does.
    painter.setWorldTransform(child.transformToParent() * outer);
    child.paint(painter);
    painter.setWorldTransform(outer);
}

bool Node::hitTest(QPointF position, std::vector<Node*>& path) {
    const bool inside = rect().contains(position);
    if (blocksInput() || (m_clipsChildren && !inside))
        return false;
    // Goes from the last child to the first, so that what is painted later is hit first, and stops
    // at the first hit. Children add themselves before this node does, which puts the innermost
    // first in `path`.
    const bool hit =
        std::any_of(m_children.rbegin(), m_children.rend(),
                    [&](const NodePtr& child) { return hitTestChild(*child, position, path); }) ||
        (inside && isSolid());
    if (hit)
        path.push_back(this);
    return hit;
}

bool Node::hitTestChild(Node& child, QPointF position, std::vector<Node*>& path) {
    if (child.m_hidden || child.m_inert)
        return false;
    const QPointF local = child.transformToParent().inverted().map(position);
    // Tests the paint bounds rather than the rectangle, so that descendants reaching beyond the
    // child can still be hit.
    return child.m_paintBounds.contains(local) && child.hitTest(local, path);
}

} // namespace quarn
