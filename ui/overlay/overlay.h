#pragma once

#include "core/notifier.h"
#include "ui/tree/component.h"

#include <QSizeF>

namespace quarn {

class OverlayNode;

/// How an overlay entry lies over the pages. Each entry says which, since there is no default: an
/// entry taken for a passing one where it stays would hide what lies beneath it.
class OverlayKind {
public:
    enum Value {
        /// Keeps pointer, keys and focus from all below, as a menu does, until it is removed. It is
        /// given the window, less the band of any bar: place it with `Popup`.
        modal,
        /// Passes with the control that it belongs to, as a tooltip goes with the pointer and a
        /// field's suggestions with the focus. It is given the window as a modal entry is. It lies
        /// over the page only while that control is in use.
        passing,
        /// Stays over the pages until it is removed, as a snack bar does: a cover. The kit lays it
        /// along the lower edge of the window, centred and no wider than it wishes, and the pages
        /// keep out of the band that it takes, so that nothing of theirs lies beneath it and what
        /// Tab reaches shows clear of it.
        bar,
    };

    // Implicit, so that an entry reads `.kind = OverlayKind::bar`.
    constexpr OverlayKind(Value value) : m_value(value) {} // NOLINT(google-explicit-constructor)
    constexpr bool operator==(const OverlayKind&) const = default;

private:
    Value m_value;
};

/// Something that floats above all pages. The pointer passes wherever it shows nothing.
struct OverlayEntry {
    OverlayKind kind;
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

/// The room that the pages have: the window, less the band of the bars over them. What the pages
/// build reads it as their window's size (`Context::windowSize`).
struct PagesRoom {
    Observable<QSizeF> size;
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
