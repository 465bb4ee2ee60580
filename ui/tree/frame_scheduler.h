#pragma once

#include "core/clock.h"
#include "core/notifier.h"
#include "ui/tree/node.h"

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
    void repaint(const QRectF& area);

    void add(Animation& animation);
    void remove(Animation& animation);
    /// Whether an animation runs that will come to an end.
    bool isAnimating() const;

private:
    bool isDirty() const;
    void build();
    void runAfterLayout();
    void tick();
    void updateTicker();

    RootWidget& m_root;
    std::vector<QPointer<Node>> m_dirty;
    /// Notified while hidden.
    std::vector<QPointer<Node>> m_sleeping;
    std::vector<std::pair<QPointer<QObject>, Callback>> m_afterLayout;
    std::vector<Animation*> m_animations;
    Notifier m_frameDone;
    Timer m_ticker;
    QRectF m_damage;
    bool m_scheduled = false;
    bool m_flushing = false;
};

} // namespace quarn
