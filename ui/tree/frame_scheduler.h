#pragma once

#include "core/clock.h"
#include "core/notifier.h"
#include "ui/tree/node.h"
#include "ui/tree/scroll_surface.h"

namespace quarn {

class Animation;

/// Collects all changes to a tree and applies them in one frame per turn of the event loop:
/// builds from the top down, then layout, then one repaint. It also drives the animations.
class FrameScheduler : public QObject {
public:
    explicit FrameScheduler(RootWidget& root) : m_root(root) {}

    void schedule();
    /// Makes the pending frame now.
    void flush();
    /// Notifies at the end of each frame, when every node is in its place.
    const Notifier& frameDone() const { return m_frameDone; }

    void update(Node& node);
    /// Updates the node once it is shown, if it is outdated then.
    void notify(Node& node);
    void afterLayout(QObject& owner, Callback action);
    /// `within` is the surface below which the damage lies, if any.
    void repaint(const QRectF& area, const ScrollSurface* within = nullptr);

    void addSurface(ScrollSurface& surface);
    void removeSurface(ScrollSurface& surface);
    /// For a surface that finishes its frame: moves the pixels of `blit.area` and repaints only
    /// `fresh` of it, both in the pixels of the screen.
    void blit(const Blit& blit, const QRegion& fresh);

    /// What the root paints next: the pixels to move, and what must be painted anew within them
    /// (in the root's coordinates). Taken only by a paint of the window itself.
    struct PaintPlan {
        std::vector<Blit> blits;
        QRegion fresh;
    };
    PaintPlan takePaintPlan();
    /// The window shows the last frame where `area` lies.
    void painted(const QRegion& area);

    void add(Animation& animation);
    void remove(Animation& animation);
    /// Whether an animation runs that will come to an end.
    bool isAnimating() const;

private:
    bool isDirty() const;
    void build();
    /// The rectangle of the root that Qt repaints for `area`.
    QRect windowRect(const QRectF& area) const;
    QRectF rootArea(const QRect& pixels) const;
    void updateWindow(const QRectF& area);
    void addFresh(const QRect& area);
    /// Turns the pixels to move into areas to repaint.
    void dropBlits();
    void runAfterLayout();
    void tick();
    void updateTicker();

    RootWidget& m_root;
    std::vector<QPointer<Node>> m_dirty;
    /// Notified while hidden.
    std::vector<QPointer<Node>> m_sleeping;
    std::vector<std::pair<QPointer<QObject>, Callback>> m_afterLayout;
    std::vector<Animation*> m_animations;
    std::vector<ScrollSurface*> m_surfaces;
    PaintPlan m_plan;
    Notifier m_frameDone;
    Timer m_ticker;
    QRectF m_damage;
    bool m_scheduled = false;
    bool m_flushing = false;
};

} // namespace quarn
