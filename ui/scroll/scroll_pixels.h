#pragma once

#include "ui/tree/scroll_surface.h"

#include <QPointer>

#include <optional>
#include <vector>

class QPainter;

namespace quarn {

class Node;
class ScrollNode;

/// Lets a scroll view that lies in no other move the window's pixels as its content scrolls, so
/// that a frame of a glide paints only the strip that comes into view. That shows exactly what
/// painting everything would, as long as what lies behind the view is the same all along the
/// axis, which is looked at in the window's pixels whenever the whole view is painted, and as long
/// as the content moves as one piece. Whatever else changes, and what lies over the view, is
/// painted anew.
class ScrollPixels : public ScrollSurface {
public:
    explicit ScrollPixels(ScrollNode& node);
    ~ScrollPixels() override;
    ScrollPixels(const ScrollPixels&) = delete;
    ScrollPixels& operator=(const ScrollPixels&) = delete;

    /// To be called as the view paints, before its content.
    void beforeContent(const QPainter& painter);

    void damagedBelow(const QRectF& area) override;
    void damagedItself(const QRectF& area) override;
    QRect windowArea() const override;
    void damagedFromOutside() override;
    void finishFrame(FrameScheduler& frames) override;
    void painted(const QRegion& area) override;

private:
    using Part = std::pair<QPointer<const Node>, QRect>;
    /// Where the view and its parts are in the window, in the pixels of the screen.
    struct Layout {
        QRect area;
        std::vector<Part> children;
        QRect thumb;
        /// What is painted after the view, over it.
        QRegion overlays;
    };

    /// Empty while the view cannot move pixels.
    std::optional<Layout> measure() const;
    /// Adds where `node` and those below it paint over the view.
    void addPainted(const Node& node, Layout& layout) const;
    QRect onScreen(const QRectF& rootArea) const;
    /// What a blit by `shift` leaves to paint; empty if that is everything.
    std::optional<QRegion> freshAfter(const Layout& before, const Layout& now, QPoint shift) const;

    ScrollNode& m_node;
    std::optional<Layout> m_shown;
    QRectF m_ownDamage;
    QRegion m_damageBelow;
    bool m_damaged = false;
    /// Whether the window shows the layout of `m_shown`.
    bool m_painted = false;
    bool m_paintedInPass = false;
    bool m_blitPending = false;
    /// Where the window's pixels behind the view were last found to be the same along the axis.
    QRect m_evenBackdrop;
};

} // namespace quarn
