#pragma once

#include <QRect>
#include <QRegion>

namespace quarn {

class FrameScheduler;

/// Pixels of the window to move in place of painting them again: `area` and `shift` are in the
/// pixels of the screen, relative to the root widget.
struct Blit {
    QRect area;
    QPoint shift;
};

/// A part of the window whose content scrolls as a whole, such as a list. In a frame in which it
/// has only scrolled, the window's pixels are moved along, and only what that cannot show is
/// painted: the strip that comes into view, and what has changed or lies over the content. The
/// frame scheduler hands it everything that concerns its area.
class ScrollSurface {
public:
    virtual ~ScrollSurface() = default;

    /// Something below the surface's node needs painting again; `area` is in the node's
    /// coordinates.
    virtual void damagedBelow(const QRectF& area) = 0;
    /// The surface's node itself needs painting again; `area` is in the root's coordinates. The
    /// surface has it repainted at the end of the frame, or moves pixels instead.
    virtual void damagedItself(const QRectF& area) = 0;
    /// The part of the window that the surface covers, in the pixels of the screen; empty if it
    /// has none at the moment.
    virtual QRect windowArea() const = 0;
    /// Something outside the surface has been damaged within `windowArea`: what lies behind or over
    /// it may have changed.
    virtual void damagedFromOutside() = 0;
    /// At the end of each frame: asks `frames` to move pixels (`blit`), or to repaint.
    virtual void finishFrame(FrameScheduler& frames) = 0;
    /// The window has been painted where `area` (in the root's coordinates) lies, with the frame
    /// that the surface finished last.
    virtual void painted(const QRegion& area) = 0;
};

} // namespace quarn
