#pragma once

#include "ui/tree/component.h"

namespace quarn {

class OverlayNode;

/// Something that floats above all pages. It is given the whole window: place it with `Align` or
/// `Popup`. The pointer passes wherever it shows nothing.
struct OverlayEntry {
    /// Keeps pointer, keys and focus from all below, as a menu does, until it is removed.
    bool modal = false;
    /// For a modal entry: Escape was pressed, or the pointer outside of it.
    Callback onDismiss;
    Element child;
};

/// The layer above all pages, for menus, tooltips and snack bars.
class Overlay {
public:
    using Id = int;

    /// Shows the entry until it is removed or its owner is gone. Ids are never 0.
    Id insert(QObject& owner, OverlayEntry entry);
    /// Both ignore an id that is no longer there.
    void replace(Id id, OverlayEntry entry);
    void remove(Id id);
    bool contains(Id id) const;

private:
    friend class OverlayNode;

    struct Item {
        Id id;
        OverlayEntry entry;
        QMetaObject::Connection ownerGone;
    };

    explicit Overlay(Node& node) : m_node(node) {}

    Node& m_node;
    std::vector<Item> m_items;
    Id m_lastId = 0;
};

/// Puts the overlay above its child. The root widget has one.
struct OverlayHost {
    Element child;

    NodePtr createNode() const;
};

/// In an overlay entry: puts the child below `anchor` (a rectangle in the window), or above it if
/// there is more room there, and keeps it inside the window.
struct Popup {
    QRectF anchor;
    /// -1 lines up the left edges, 0 the centres, 1 the right edges.
    double alignment = -1;
    double gap = 0;
    Element child;

    NodePtr createNode() const;
};

} // namespace quarn
