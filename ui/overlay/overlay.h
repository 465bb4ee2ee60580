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
        /// given the window, less the band of any bar: place it with `Popup`. (A dialog or sheet
        /// is a route with a barrier rather than an entry; on the outermost navigator it lies
        /// over the band too, see `PagesRoom`.)
        modal,
        /// Passes with the control that it belongs to, as a tooltip goes with the pointer and a
        /// field's suggestions with the focus. It is given the window as a modal entry is. It lies
        /// over the page only while that control is in use.
        passing,
        /// Stays over the pages until it is removed, as a snack bar does: a cover. The kit lays it
        /// along the lower edge of the window, centred and no wider than it wishes, and the pages
        /// keep out of the band that it takes, so that nothing of theirs lies beneath it and what
        /// Tab reaches shows clear of it. It is given at most `kMostOfWindowForBars` of the
        /// window's height, and never less than `kLeastBarHeight`: what it holds beyond that must
        /// scroll within it. Under a dialog it is dimmed and out of reach.
        bar,
    };

    // Implicit, so that an entry reads `.kind = OverlayKind::bar`.
    constexpr OverlayKind(Value value) : m_value(value) {} // NOLINT(google-explicit-constructor)
    constexpr bool operator==(const OverlayKind&) const = default;

private:
    Value m_value;
};

/// The share of the window's height that the band of bars may take at most, so that the pages
/// keep room enough to show what has the focus.
inline constexpr double kMostOfWindowForBars = 0.3;
/// The least that a bar is given however low the window, in pixels: a line of text and its
/// action with the margins of a snack bar (16 around it, 16 within), at twice the usual text
/// size, whose line is 20 high.
inline constexpr double kLeastBarHeight = 104;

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
///
/// A dialog or sheet (a route with a barrier) on the outermost navigator, which fills this room,
/// is over everything: it is given the whole window, lies over the band and dims it with its
/// barrier, and reads the whole window as its size; the bars are out of reach beneath it. Menus
/// and tooltips keep to the room above the band.
struct PagesRoom {
    Observable<QSizeF> size;
    /// The whole window.
    Observable<QSizeF> window;
    /// Whether a dialog or sheet lies over the pages and their band, as the outermost navigator
    /// says.
    Observable<bool> isUnderModal;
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
