#pragma once

#include "ui/tree/accessibility.h"
#include "ui/tree/context.h"
#include "ui/tree/events.h"

#include <QPointer>

#include <span>

class QKeyEvent;
class QPainter;
class QTransform;
class QWidget;

namespace quarn {

class ScrollSurface;

/// The live counterpart of an Element: it outlasts rebuilds, and is laid out, painted and given
/// input. Screens never meet one; derive from `NodeOf` to add a new kind of primitive. Unless
/// overridden, a node is exactly as large as its child and otherwise does nothing.
class Node : public Context {
public:
    Node();
    ~Node() override;

    const Element& element() const { return m_element; }
    Node* parentNode() const { return m_parent; }
    const std::vector<NodePtr>& childNodes() const { return m_children; }
    Node* firstChild() const { return m_children.empty() ? nullptr : m_children.front().get(); }
    /// Whether `other` is this node or lies below it.
    bool contains(const Node& other) const;
    /// The description of this node, or of what it builds, if it is a `T`. By this a layout reads
    /// the wishes of a child such as `Expanded`.
    template <class T>
    const T* describedAs() const {
        return static_cast<const T*>(findDescription(kElementType<T>));
    }
    template <class T>
    T* ancestor() const {
        for (Node* above = m_parent; above; above = above->m_parent)
            if (auto* found = dynamic_cast<T*>(above))
                return found;
        return nullptr;
    }

    QSizeF layout(const Constraints& constraints);
    /// Sets the position within the parent, rounded to the pixels of the screen.
    void place(QPointF offset);
    /// Scales or rotates the node for painting and input; its layout is not affected.
    void setTransform(const QTransform& transform);
    QSizeF size() const { return m_size; }
    QRectF rect() const { return {QPointF(), m_size}; }
    QPointF offset() const { return m_offset; }
    /// All that this node and those below paint on, which shadows make larger than `rect`.
    QRectF paintBounds() const { return m_paintBounds; }
    QTransform transformToParent() const;
    /// Maps to the coordinates of `above`; null stands for the window.
    QTransform transformTo(const Node* above) const;
    /// The part of `rectInWindow` that no viewport cuts off and nothing covers.
    QRectF visibleRectInWindow() const;
    /// The part of `rectInWindow` that no viewport or clip cuts off, covered or not.
    QRectF clippedRectInWindow() const;
    /// Paints over its siblings where it lies, as a pinned header or a floating button does.
    /// What lies beneath is then cut off for screen readers, as by a clip. `heldTo` are the edges
    /// of its parent that it keeps to, as a floating button keeps to the lower one: a view beneath
    /// keeps clear of it at that end, wherever it lies.
    void setCovers(bool covers, Qt::Edges heldTo);
    bool covers() const { return m_covers; }
    Qt::Edges coverEdges() const { return m_coverEdges; }
    /// Calls `visit` with each child that covers `below`, one of the children.
    void forEachCover(const Node& below, const std::function<void(const Node&)>& visit) const;
    void relayout();
    void repaint();

    /// A hidden node keeps its state and its place, but is not painted and takes no input.
    void setHidden(bool hidden);
    bool isHidden() const { return m_hidden; }
    /// An inert node is painted, but is out of reach of pointer, focus and screen readers.
    void setInert(bool inert);
    bool isReachable() const;
    /// Calls `visit` for this node and each reachable one below it, in reading order. Where it
    /// returns false, what lies below is skipped.
    void visitReachable(const std::function<bool(Node&)>& visit);
    /// Whether this node or one above it blocks input.
    bool isInputBlocked() const;
    /// Appends the nodes at `position`, innermost first.
    virtual bool hitTest(QPointF position, std::vector<Node*>& path);

    bool hasFocus() const;
    void requestFocus();

    virtual void paint(QPainter& painter) { paintChildren(painter); }
    /// Whether the node paints anything itself, besides its children. A list that scrolls
    /// beneath it has it painted anew at every frame.
    virtual bool paintsItself() const { return false; }
    /// Whether it may paint over its children, as a focus ring does. A list below it then cannot
    /// move the window's pixels as it scrolls, since they would carry that painting along.
    virtual bool paintsOverChildren() const { return false; }

    virtual PressInterest pressInterest(const PointerEvent&) const { return PressInterest::none; }
    virtual void pointerPressed(const PointerEvent&) {}
    /// Returns true to claim the pointer, which cancels the press for all other nodes.
    virtual bool pointerMoved(const PointerEvent&) { return false; }
    virtual void pointerReleased(const PointerEvent&) {}
    virtual void pointerCancelled() {}
    virtual bool scrolled(const ScrollEvent&) { return false; }
    virtual void hoverChanged(bool /*hovered*/) {}
    virtual void hoverMoved(QPointF /*position*/) {}
    virtual std::optional<Qt::CursorShape> cursorAt(QPointF) const { return {}; }
    virtual QString tooltip() const { return {}; }
    /// True keeps pointer and keys from all nodes below.
    virtual bool blocksInput() const { return false; }

    virtual bool isFocusable() const { return false; }
    virtual bool isTabStop() const { return isFocusable(); }
    /// Whether every point of it acts the same, as on a map: a button over a part of it hides
    /// nothing that cannot be had beside the button, so it may lie there. A control that holds
    /// such a surface is one too, as a map that opens when tapped.
    virtual bool isSurface() const;
    /// Whether a press acts on it at once, wherever it lands, as on a drawing pad or a slider:
    /// whatever lies over a part of it keeps that part from use.
    bool takesPressAtOnce() const;
    /// The focus has entered or left this node and those below it.
    virtual void focusWithinChanged(bool /*within*/) {}
    /// Asked from the focused node outwards, until one returns true.
    virtual bool keyPressed(const QKeyEvent&) { return false; }
    /// Asked of all reachable nodes, topmost first, for a key that the focus had no use for.
    virtual bool keyUnclaimed(const QKeyEvent&) { return false; }
    /// Whether the node builds only some of its children, as a lazy list does its rows.
    virtual bool buildsInPart() const { return false; }
    /// For such a node: Tab goes from `from` to `to`, each a control within this node, or null
    /// for one outside it, which lies before the node when going `forward` and after it when
    /// not. Returns whether it has started to build children that lie in between, which may hold
    /// controls that Tab must visit first. One press of Tab may ask several times, each time
    /// with the same `move`; the node goes on from where it got to, as what it has built since
    /// may have taken the place of what it had passed.
    virtual bool buildBetween(const Node* /*from*/, const Node* /*to*/, bool /*forward*/,
                              quint64 /*move*/) {
        return false;
    }
    /// The Qt widget that takes the keyboard while this node has the focus.
    virtual QWidget* hostedWidget() const { return nullptr; }
    /// For a node that shows a page or dialog: when that last came to the front.
    virtual std::optional<Arrival> arrival() const { return {}; }
    /// The latest arrival of the pages and dialogs that this node lies on, the innermost and
    /// those around it.
    Arrival latestArrival() const;

    virtual std::optional<Accessibility> accessibility() const { return {}; }
    /// What a screen reader's "press" does.
    virtual void activate() {}
    /// What a screen reader's setting of a number does, for a node with a range.
    virtual void setAccessibleValue(double /*value*/) {}
    /// Where to point at `part` of the node's accessible name.
    virtual QPointF pointOf(const QString& /*part*/) const { return rect().center(); }
    /// Scrolls, if this node can, to bring `area` into view. Returns by how much it will move.
    virtual QPointF reveal(const QRectF& /*area*/, std::optional<double> /*alignment*/,
                           bool /*animated*/) {
        return {};
    }

protected:
    /// The node has joined the tree; the first `update` follows.
    virtual void mounted() {}
    /// The element is new, or something the node depends on has changed: set the children, and
    /// call `relayout` or `repaint` as needed.
    virtual void update() {}
    /// Precedes the `update` for a new element.
    virtual void replaced(const Element& /*previous*/) {}
    /// Whether the notification of something watched calls for an update.
    virtual bool isOutdated() const { return true; }
    /// The node is about to leave the tree; its children already have.
    virtual void unmounting() {}
    /// Lays out and places the children, and returns the size this node wants.
    virtual QSizeF performLayout(const Constraints& constraints);
    virtual QRectF computePaintBounds() const;
    /// Whether the node itself, not just a child, stops the pointer from reaching what is behind.
    virtual bool isSolid() const { return false; }
    /// Whether the node merely builds its child, so that `describedAs` looks through it.
    virtual bool isComponent() const { return false; }
    /// Something at or below this node needs painting again.
    virtual void damaged() {}
    /// What repaints this node and those below it while they scroll, if anything.
    virtual ScrollSurface* scrollSurface() { return nullptr; }
    virtual void* provided(const std::type_info&) const { return nullptr; }
    /// Whether `child` is painted after all its siblings, wherever it stands among them.
    virtual bool paintsOnTop(const Node& /*child*/) const { return false; }

    void setChild(const Element& child);
    void setChildren(std::span<const Element> children);
    /// Runs code of a screen. A failure is logged, and leaves this node without children.
    void guarded(const Callback& building);
    /// Cuts off, at this node's rectangle, whatever the children paint.
    void setClipsChildren(bool clips) { m_clipsChildren = clips; }
    /// What the nodes below inherit in place of the parent's environment.
    void setEnvironment(const Environment& environment);
    const Environment& parentEnvironment() const;
    /// Below a node that sets another environment: follows it where `before` was inherited.
    void inheritInstead(const Environment* before, const Environment* now);
    /// Updates every node below, as when something that they inherit has changed.
    void refreshDescendants();

    /// Lays out the only child at `offset` and returns its size; without one, the smallest size.
    QSizeF layoutChild(const Constraints& constraints, QPointF offset = {});
    void paintChildren(QPainter& painter);
    static void paintChild(QPainter& painter, Node& child);
    bool hitTestChild(Node& child, QPointF position, std::vector<Node*>& path);

private:
    friend class Context;
    friend class FrameScheduler;
    friend class RootWidget;
    struct Slot;

    static void flatten(std::span<const Element> elements, size_t place, std::vector<Slot>& out);
    QRectF shownRectInWindow(bool withoutCovers) const;
    static NodePtr create(const Element& element);
    void mount(Node& child);
    void adopt(const Element& element);
    void runUpdate();
    void unmount();
    void damage(QRectF area);
    const void* findDescription(const ElementType& type) const;

    Element m_element;
    Node* m_parent = nullptr;
    RootWidget* m_root = nullptr;
    const Environment* m_environment = nullptr;
    std::vector<NodePtr> m_children;
    std::vector<QPointer<const QObject>> m_watched;
    std::unique_ptr<QTransform> m_transform;
    /// Where the element stood among its siblings, counting the empty ones.
    size_t m_place = 0;
    int m_depth = 0;

    std::optional<Constraints> m_constraints;
    QSizeF m_size{0, 0};
    QPointF m_offset;
    QRectF m_paintBounds;

    bool m_needsUpdate = false;
    bool m_notified = false;
    bool m_needsLayout = true;
    bool m_childrenMoved = false;
    bool m_clipsChildren = false;
    bool m_hidden = false;
    bool m_inert = false;
    bool m_covers = false;
    Qt::Edges m_coverEdges;
    /// Whether a child has ever covered its siblings; spares the others the search.
    bool m_hasCover = false;
};

/// The base of the node that a description `T` creates.
template <class T>
class NodeOf : public Node {
public:
    const T& props() const { return *static_cast<const T*>(element().description()); }
};

/// The same for a description with a `child`, whose fields may all affect the layout.
template <class T>
class LayoutNodeOf : public NodeOf<T> {
protected:
    void update() override {
        this->setChild(this->props().child);
        this->relayout();
    }
};

} // namespace quarn
