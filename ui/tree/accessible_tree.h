#pragma once

#include "ui/tree/node.h"

namespace quarn {

/// Makes the nodes of every RootWidget known to screen readers, as one flat list in reading order.
void installAccessibleTree();

/// Tells screen readers that the focus has moved to `node`, or that its state has changed.
void announceFocus(Node& node);
void announceState(Node& node);
/// Tells screen readers that the value of `node` has changed.
void announceValue(Node& node);
/// Has screen readers read out a node that has just appeared.
void announceAlert(Node& node);

/// The name that a node is known by: its own, else the texts it shows, else its tooltip.
QString accessibleName(Node& node);

/// Where a node lies on the screen, as screen readers learn it: the part that is in view, since a
/// viewport, a clip or a node that covers it (a pinned header, a floating button) cuts off the
/// rest; all of it for a node wholly out of view, so that a reader still learns where it lies.
QRect accessibleRect(const Node& node);

} // namespace quarn
