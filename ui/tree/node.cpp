// How nodes come, change and go. Layout, painting and hit testing are in node_geometry.cpp.
#include "ui/tree/node.h"

#include "core/log.h"
#include "ui/tree/component.h"
#include "ui/tree/root_widget.h"

#include <QHash>
#include <QTransform>

namespace quarn {

/// An element that needs a node, and what identifies it among its siblings.
struct Node::Slot {
    const Element* element;
    // A hash of the key, or of the position if there is no key. Hashes may collide, so a match
    // also compares the elements.
    size_t place;
};

Node::Node() {
    m_node = this;
}

Node::~Node() = default;

bool Node::contains(const Node& other) const {
    // Walks up from `other`, so a node contains itself.
    const Node* node = &other;
    while (node && node != this)
        node = node->m_parent;
    return node;
}

const void* Node::findDescription(const ElementType& type) const {
    // Looks through a chain of components to what they build, and stops at the first node that is
    // not a component.
    for (const Node* node = this; node; node = node->isComponent() ? node->firstChild() : nullptr)
        if (node->m_element.type() == &type)
            return node->m_element.description();
    return nullptr;
}

void Node::flatten(std::span<const Element> elements, size_t place, std::vector<Slot>& out) {
    for (size_t index = 0; index < elements.size(); ++index) {
        const Element& element = elements[index];
        const size_t own =
            element.key().isNull() ? qHashMulti(place, index + 1) : qHash(element.key());
        if (const Elements* spliced = element.spliced())
            flatten(*spliced, own, out);
        else if (element)
            out.push_back({&element, own});
    }
}

// The node has no parent until `mount`; `setChildren` tells new nodes from kept ones by that.
NodePtr Node::create(const Element& element) {
    const ElementType& type = *element.type();
    NodePtr node =
        type.createNode ? type.createNode(element.description()) : createComponentNode(type);
    node->m_element = element;
    return node;
}

void Node::mount(Node& child) {
    // These are set before `mounted` runs, as it may already replace the inherited environment
    // with one of its own.
    child.m_parent = this;
    child.m_root = m_root;
    child.m_environment = m_environment;
    child.m_depth = m_depth + 1;
    child.guarded([&child] { child.mounted(); });
    child.runUpdate();
}

void Node::adopt(const Element& element) {
    // The very same description means that nothing has changed, and the whole subtree is left
    // alone.
    if (element.description() == m_element.description())
        return;
    // Callbacks of the children may point into the previous element until they are replaced.
    const Element previous = std::exchange(m_element, element);
    guarded([&] { replaced(previous); });
    runUpdate();
}

void Node::runUpdate() {
    // Cleared before the update, so that a request made while it runs is queued again rather than
    // lost.
    m_needsUpdate = m_notified = false;
    guarded([this] { update(); });
}

void Node::guarded(const Callback& building) {
    try {
        building();
    } catch (const std::exception& failure) {
        logError("An element failed to build", failure);
        // A failed element is left without children instead of half built. The exception stops
        // here, so the parent goes on with its other children.
        setChildren({});
    }
}

void Node::unmount() {
    // Before its children go: they name it.
    m_root->focus().noteLeaving(*this);
    // Children are taken down and destroyed before this node's own `unmounting`. The node itself
    // is destroyed by whoever holds it.
    for (const NodePtr& child : m_children)
        child->unmount();
    m_children.clear();
    unmounting();
}

void Node::setChild(const Element& child) {
    // An only child of a matching element keeps its node and state, whatever its place.
    if (m_children.size() == 1 && m_children.front()->m_element.matches(child))
        return m_children.front()->adopt(child);
    if (!child && m_children.empty())
        return;

    for (const NodePtr& old : m_children)
        old->unmount();
    m_children.clear();
    if (child)
        mount(*m_children.emplace_back(create(child)));
    m_childrenMoved = true;
    relayout();
}

// Brings the children in line with the list in three steps: reuse or create nodes in the wanted
// order, unmount those left over, then update or mount each one. The slots point into `children`,
// which must stay valid throughout.
void Node::setChildren(std::span<const Element> children) {
    std::vector<Slot> wanted;
    flatten(children, 0, wanted);
    const auto fits = [](const Slot& slot, const NodePtr& node) {
        // The null check matters below, where nodes already taken over have been moved out of
        // `old`.
        return node && node->m_place == slot.place && node->m_element.matches(*slot.element);
    };

    // With the same children in the same order, no nodes are moved and no layout is asked for
    // here; each child just takes its new element.
    if (!std::ranges::equal(wanted, m_children, fits)) {
        std::vector<NodePtr> old = std::exchange(m_children, {});
        QMultiHash<size_t, NodePtr*> byPlace;
        // A `QMultiHash` yields the latest insertion first, so inserting backwards hands out
        // siblings of equal place in their old order. The values point into `old`, which must not
        // be resized.
        for (auto node = old.rbegin(); node != old.rend(); ++node)
            byPlace.insert((*node)->m_place, &*node);

        for (const Slot& slot : wanted) {
            const auto [first, last] = byPlace.equal_range(slot.place);
            const auto kept = std::find_if(first, last, [&](NodePtr* n) { return fits(slot, *n); });
            m_children.push_back(kept != last ? std::move(**kept) : create(*slot.element));
            m_children.back()->m_place = slot.place;
        }
        for (const NodePtr& leaving : old)
            if (leaving)
                leaving->unmount();
        m_childrenMoved = true;
        relayout();
    }

    for (size_t index = 0; index < wanted.size(); ++index) {
        // `m_children` is complete by now and the leaving nodes are unmounted before any new one
        // is mounted.
        if (Node& child = *m_children[index]; child.m_parent)
            child.adopt(*wanted[index].element);
        else
            mount(child);
    }
}

void Node::setEnvironment(const Environment& environment) {
    // The address is kept, not a copy, so the environment must live as long as nodes use it.
    const Environment* before = std::exchange(m_environment, &environment);
    // What was mounted below inherits it too, or it would go on seeing one that no longer follows
    // the theme.
    if (before && before != m_environment)
        for (const NodePtr& child : m_children)
            child->inheritInstead(before, m_environment);
}

void Node::inheritInstead(const Environment* before, const Environment* now) {
    // A node with an environment of its own shields its whole subtree, as those below point to
    // that one.
    if (m_environment != before)
        return;
    m_environment = now;
    for (const NodePtr& child : m_children)
        child->inheritInstead(before, now);
}

const Environment& Node::parentEnvironment() const {
    return *m_parent->m_environment;
}

// Needed because an environment changes in place: the pointers of those below stay the same and
// tell them nothing. It goes through nested environments too, since these are derived from the
// outer one.
void Node::refreshDescendants() {
    for (const NodePtr& child : m_children) {
        child->rebuild();
        child->refreshDescendants();
    }
}

void Node::setHidden(bool hidden) {
    if (hidden == m_hidden)
        return;
    // Asked for on both sides of the change, so that one request is made while the node is not
    // hidden, whichever way the flag turns.
    repaint();
    m_hidden = hidden;
    repaint();
    relayout();
}

void Node::setInert(bool inert) {
    // Even with no node dirty, the scheduled frame runs a build and a layout once, and so looks at
    // sleeping nodes again.
    if (std::exchange(m_inert, inert) != inert)
        m_root->frames().schedule();
}

bool Node::isSurface() const {
    return std::ranges::any_of(m_children, [](const NodePtr& child) { return child->isSurface(); });
}

bool Node::takesPressAtOnce() const {
    // Asks with a made-up left press at the node's origin, so an answer that depends on the
    // position holds for that point.
    return pressInterest(PointerEvent{.button = Qt::LeftButton}) == PressInterest::exclusive;
}

bool Node::isReachable() const {
    for (const Node* node = this; node; node = node->m_parent)
        if (node->m_hidden || node->m_inert)
            return false;
    return true;
}

bool Node::isInputBlocked() const {
    for (const Node* node = this; node; node = node->m_parent)
        if (node->blocksInput())
            return true;
    return false;
}

void Node::visitReachable(const std::function<bool(Node&)>& visit) {
    // Returning false from `visit` skips the node's subtree, but not its siblings. Ancestors of
    // the starting node are not checked, unlike in `isReachable`.
    if (m_hidden || m_inert || !visit(*this))
        return;
    for (const NodePtr& child : m_children)
        child->visitReachable(visit);
}

Arrival Node::latestArrival() const {
    Arrival latest;
    for (const Node* node = this; node; node = node->m_parent)
        if (const std::optional<Arrival> own = node->arrival())
            latest = {std::max(latest.time, own->time),
                      std::max(latest.keyPresses, own->keyPresses),
                      own->time > latest.time   ? own->answersKey
                      : own->time < latest.time ? latest.answersKey
                                                : own->answersKey || latest.answersKey,
                      own->time > latest.time   ? own->returned
                      : own->time < latest.time ? latest.returned
                                                : own->returned || latest.returned};
    return latest;
}

bool Node::hasFocus() const {
    return m_root->focus().focused() == this;
}

void Node::requestFocus() {
    m_root->focus().setFocus(this);
}

} // namespace quarn
