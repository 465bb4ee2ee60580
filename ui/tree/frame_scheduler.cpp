/*
 * Gathers requests to build, lay out and paint, and settles them together in `flush`, which a
 * queued call or the animation ticker starts. A flush repeats building and layout until nothing is
 * dirty, then lets the surfaces finish their frame and hands the united damage to the window.
 * Pixels to move and areas to paint anew wait in `m_plan` until a paint takes them. `m_flushing`
 * keeps flushes from nesting and makes repaints during one collect in `m_damage`.
 */
#include "ui/tree/frame_scheduler.h"

#include "core/log.h"
#include "ui/animation/animation.h"
#include "ui/tree/geometry.h"
#include "ui/tree/root_widget.h"

namespace quarn {
namespace {

constexpr Milliseconds kFrameInterval = 16ms;
/// Building and layout may ask for each other, but something that always does must not hang us.
constexpr int kMaxPasses = 32;

} // namespace

void FrameScheduler::schedule() {
    // Requests made during a flush need no new call, as its loop checks for dirty work itself.
    // Otherwise the first request posts the call and later ones find the flag set.
    if (m_flushing || std::exchange(m_scheduled, true))
        return;
    QMetaObject::invokeMethod(this, [this] { flush(); }, Qt::QueuedConnection);
}

void FrameScheduler::flush() {
    // A queued call may arrive after the ticker or a direct call has already made the frame; the
    // cleared flag then ends it here.
    if (m_flushing || !std::exchange(m_scheduled, false) || !m_root.m_top)
        return;
    m_flushing = true;
    int passes = 0;
    do {
        build();
        // Layout waits until no build is pending. Layout and the actions after it may dirty nodes
        // again, which takes another pass.
        if (m_dirty.empty()) {
            m_root.m_top->layout(Constraints::tight(m_root.size()));
            runAfterLayout();
            m_root.laidOut();
        }
    } while (isDirty() && ++passes < kMaxPasses);
    if (passes == kMaxPasses)
        logWarning("An element keeps asking to be built again");
    // Pixels moved for a frame that was never painted would be moved twice.
    dropBlits();
    // Goes through a copy, so that a change to `m_surfaces` on the way does not invalidate the
    // iteration.
    for (ScrollSurface* surface : std::vector(m_surfaces))
        surface->finishFrame(*this);
    m_flushing = false;

    updateWindow(std::exchange(m_damage, {}));
    updateTicker();
    // Comes after `m_flushing` is cleared, so a listener can schedule the next frame.
    m_frameDone.notifyListeners();
}

bool FrameScheduler::isDirty() const {
    // A sleeping node counts as work as soon as it is shown.
    const auto wakes = [](const QPointer<Node>& node) { return node && node->isShown(); };
    return !m_dirty.empty() || !m_afterLayout.empty() || m_root.m_top->m_needsLayout ||
           std::ranges::any_of(m_sleeping, wakes);
}

void FrameScheduler::build() {
    // Emptying the list first sends nodes that are dirtied during this build to the next pass.
    std::vector<QPointer<Node>> batch = std::exchange(m_dirty, {});
    batch.insert(batch.end(), m_sleeping.begin(), m_sleeping.end());
    m_sleeping.clear();
    std::erase(batch, nullptr);
    // From the top down, so that nothing is built which its parent is about to replace or remove.
    std::ranges::stable_sort(batch, {}, [](const QPointer<Node>& node) { return node->m_depth; });

    for (const QPointer<Node>& node : batch) {
        // The pointer is null if an earlier update in this batch destroyed the node. A node listed
        // twice, by `update` and by `notify`, is skipped the second time, as `runUpdate` clears
        // both flags.
        if (!node || (!node->m_needsUpdate && !node->m_notified))
            continue;
        // A hidden node that was merely notified keeps `m_notified` set while it sleeps, so
        // further notifications do not list it again. One that needs an update is built even when
        // hidden.
        if (!node->m_needsUpdate && !node->isShown())
            m_sleeping.push_back(node);
        else if (node->m_needsUpdate || node->isOutdated())
            node->runUpdate();
        else
            node->m_notified = false;
    }
}

void FrameScheduler::runAfterLayout() {
    // Actions added by these actions go to a new list and run in the next pass.
    for (const auto& [owner, action] : std::exchange(m_afterLayout, {}))
        if (owner)
            action();
}

void FrameScheduler::update(Node& node) {
    if (!std::exchange(node.m_needsUpdate, true))
        m_dirty.emplace_back(&node);
    schedule();
}

void FrameScheduler::notify(Node& node) {
    if (std::exchange(node.m_notified, true))
        return;
    m_dirty.emplace_back(&node);
    schedule();
}

void FrameScheduler::afterLayout(QObject& owner, Callback action) {
    m_afterLayout.emplace_back(&owner, std::move(action));
    schedule();
}

void FrameScheduler::repaint(const QRectF& area, const ScrollSurface* within) {
    if (area.isEmpty())
        return;
    addFresh(windowRect(area));
    const QRect onScreen = devicePixelsOf(area, m_root.pixelRatio());
    // Other surfaces on the same pixels must hear of the damage, as it did not come from their own
    // content; the surface it came from is left out.
    for (ScrollSurface* surface : m_surfaces)
        if (surface != within && surface->windowArea().intersects(onScreen))
            surface->damagedFromOutside();
    if (m_flushing)
        m_damage |= area;
    else
        updateWindow(area);
}

void FrameScheduler::addFresh(const QRect& area) {
    // A window that is not painted for a long while must not collect an endless region.
    constexpr int kMostRectangles = 64;
    // Past 64 rectangles the region becomes its bounding rectangle, which paints more but stays
    // cheap to keep.
    m_plan.fresh |= area;
    if (m_plan.fresh.rectCount() > kMostRectangles)
        m_plan.fresh = m_plan.fresh.boundingRect();
}

QRect FrameScheduler::windowRect(const QRectF& area) const {
    // Rounds outwards and adds a pixel on each side: 10.2 to 20.5 becomes 9 to 22. The margin is
    // added after the clip, so it may reach beyond the root.
    return (area & m_root.rect()).toAlignedRect().adjusted(-1, -1, 1, 1);
}

void FrameScheduler::updateWindow(const QRectF& area) {
    if (!area.isEmpty())
        m_root.update(windowRect(area));
}

void FrameScheduler::dropBlits() {
    // The areas must join both the fresh region and the damage: one says what to paint anew, the
    // other makes the window repaint there.
    for (const Blit& blit : std::exchange(m_plan.blits, {})) {
        const QRectF area = rootArea(blit.area);
        addFresh(windowRect(area));
        m_damage |= area;
    }
}

QRectF FrameScheduler::rootArea(const QRect& pixels) const {
    return logicalAreaOf(pixels, m_root.pixelRatio());
}

void FrameScheduler::addSurface(ScrollSurface& surface) {
    m_surfaces.push_back(&surface);
}

void FrameScheduler::removeSurface(ScrollSurface& surface) {
    std::erase(m_surfaces, &surface);
    // What lay there is repainted with the parent that has lost the surface.
    dropBlits();
}

void FrameScheduler::blit(const Blit& blit, const QRegion& fresh) {
    m_plan.blits.push_back(blit);
    // Painting a little more than needed is harmless; the edges are not.
    for (const QRect& rect : fresh)
        addFresh(rootArea(rect).toAlignedRect());
    // The whole area goes to the window, not just the fresh part, since the moved pixels have to
    // appear as well.
    m_damage |= rootArea(blit.area);
}

FrameScheduler::PaintPlan FrameScheduler::takePaintPlan() {
    // Leaves an empty plan behind, so that no blit is carried out twice.
    return std::exchange(m_plan, {});
}

void FrameScheduler::painted(const QRegion& area) {
    for (ScrollSurface* surface : m_surfaces)
        surface->painted(area);
}

void FrameScheduler::add(Animation& animation) {
    if (std::ranges::find(m_animations, &animation) == m_animations.end())
        m_animations.push_back(&animation);
    schedule();
}

void FrameScheduler::remove(Animation& animation) {
    std::erase(m_animations, &animation);
}

bool FrameScheduler::isAnimating() const {
    return std::ranges::any_of(m_animations, [](const Animation* animation) {
        return animation->m_mode == Animation::Mode::once;
    });
}

void FrameScheduler::tick() {
    // An animation's callbacks may end or start others.
    for (Animation* animation : std::vector(m_animations))
        if (std::ranges::find(m_animations, animation) != m_animations.end())
            animation->tick();
    flush();
    // `flush` returns early when no frame is scheduled, so the ticker is brought up to date here
    // too.
    updateTicker();
}

void FrameScheduler::updateTicker() {
    const auto isShown = [](const Animation* animation) { return animation->m_owner.isShown(); };
    // An animation that runs once keeps the ticker going even while its owner is hidden, so that
    // it reaches its end. Others need a shown owner.
    if (!isAnimating() && std::ranges::none_of(m_animations, isShown))
        m_ticker.cancel();
    else if (!m_ticker.isActive())
        m_ticker = Clock::current().every(kFrameInterval, [this] { tick(); });
}

} // namespace quarn
