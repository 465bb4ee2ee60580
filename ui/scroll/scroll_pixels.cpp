/*
 * Turns a scrolled frame into a copy of pixels already in the window plus a repaint of what that
 * copy gets wrong. Damage gathers until finishFrame, which measures the layout, compares it with
 * the previous one and asks the scheduler for a blit or, failing that, a repaint. A blit needs two
 * facts from earlier painting: painted must have confirmed that the window shows the old layout,
 * and beforeContent must have found the backdrop even over the same area. All geometry compared
 * here is in device pixels.
 */
#include "ui/scroll/scroll_pixels.h"

#include "ui/scroll/scroll_node.h"
#include "ui/tree/root_widget.h"

#include <QPainter>
#include <QTransform>

#include <cmath>
#include <cstring>
#include <map>

namespace quarn {
namespace {

/// Whether every line of `area` across `axis` shows the same pixels, so that moving them along
/// the axis changes nothing.
bool isEvenAlong(Axis axis, const QImage& pixels, const QRect& area) {
    if (!pixels.rect().contains(area))
        return false;
    // Both branches rely on four bytes to a pixel: a left edge of 10 starts at byte 40.
    const qsizetype offset = qsizetype(area.left()) * 4;
    const uchar* const first = pixels.constScanLine(area.top()) + offset;
    if (axis == Axis::vertical) {
        const size_t bytes = size_t(area.width()) * 4;
        for (int y = area.top() + 1; y <= area.bottom(); ++y)
            if (std::memcmp(pixels.constScanLine(y) + offset, first, bytes) != 0)
                return false;
        return true;
    }
    // Along a horizontal axis each row is compared with its own first pixel, so rows may differ
    // from one another.
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const auto* const line = reinterpret_cast<const quint32*>(pixels.constScanLine(y) + offset);
        for (int x = 1; x < area.width(); ++x)
            if (line[x] != line[0])
                return false;
    }
    return true;
}

/// The rows of `area` that `region` touches, from edge to edge. Qt steps a gradient along each row
/// from where painting that row starts, so one painted from within the content comes out up to
/// 1/255 off from painting all of it, and a glide down or up would carry those pixels on.
QRegion acrossRows(const QRegion& region, const QRect& area) {
    QRegion rows;
    for (const QRect& rect : region)
        rows |= QRect(area.left(), rect.top(), area.width(), rect.height());
    return rows;
}

bool isWholeNumber(double value) {
    return std::abs(value - std::round(value)) < 1e-6;
}

} // namespace

// The node must outlive this object and still reach its root on destruction, as the destructor
// unregisters through it.
ScrollPixels::ScrollPixels(ScrollNode& node) : m_node(node) {
    m_node.root().frames().addSurface(*this);
}

ScrollPixels::~ScrollPixels() {
    m_node.root().frames().removeSurface(*this);
}

QRect ScrollPixels::onScreen(const QRectF& rootArea) const {
    return devicePixelsOf(rootArea, m_node.root().pixelRatio());
}

void ScrollPixels::beforeContent(const QPainter& painter) {
    const RootWidget::WindowPass* const pass = m_node.root().windowPass();
    // Not in a picture for a transition, nor through a layer.
    if (!pass || painter.device() != &m_node.root())
        return;
    m_paintedInPass = true;
    // A pass that paints just part of the view proves nothing about the rest, so the earlier
    // finding stands.
    if (!m_shown || !pass->fresh.contains(m_shown->area))
        return;
    const bool even =
        isEvenAlong(m_node.axis(), pass->pixels, m_shown->area.translated(pass->origin));
    // An empty rectangle never equals a measured area, which is not empty, so an uneven backdrop
    // rules out blits.
    m_evenBackdrop = even ? m_shown->area : QRect();
}

void ScrollPixels::damagedBelow(const QRectF& area) {
    m_damageBelow |= onScreen(m_node.transformTo(nullptr).mapRect(area));
}

void ScrollPixels::damagedItself(const QRectF& area) {
    m_ownDamage |= area;
    m_damaged = true;
    m_node.root().frames().schedule();
}

QRect ScrollPixels::windowArea() const {
    return m_shown ? m_shown->area : QRect();
}

void ScrollPixels::damagedFromOutside() {
    // Blits stop until a pass paints the whole view again and beforeContent finds the backdrop
    // even.
    m_evenBackdrop = {};
}

void ScrollPixels::painted(const QRegion& area) {
    // The painted region is in logical coordinates, so the area is converted back and rounded
    // outwards before the test.
    if (area.intersects(logicalAreaOf(windowArea(), m_node.root().pixelRatio()).toAlignedRect()))
        m_painted = m_paintedInPass || m_blitPending;
    m_paintedInPass = m_blitPending = false;
    m_damageBelow = {};
}

void ScrollPixels::finishFrame(FrameScheduler& frames) {
    if (!std::exchange(m_damaged, false))
        return;
    const QRectF ownDamage = std::exchange(m_ownDamage, {});
    const std::optional<Layout> before = std::exchange(m_shown, measure());
    // Reset at once, because m_shown now holds a layout that is not on the screen until painted
    // confirms it.
    const bool shown = std::exchange(m_painted, false);
    if (before && m_shown && shown && m_shown->area == before->area &&
        m_evenBackdrop == m_shown->area) {
        // The content moves as the children do that were there before; most of them, at least.
        std::map<std::pair<int, int>, int> votes;
        // Each child that kept its size votes for the distance it moved. If three moved by (0,
        // -40) and one stayed, (0, -40) wins, and freshAfter has the odd one repainted.
        for (const auto& [child, now] : m_shown->children)
            for (const auto& [previous, then] : before->children)
                if (previous == child && then.size() == now.size())
                    ++votes[{now.x() - then.x(), now.y() - then.y()}];
        if (!votes.empty()) {
            const auto winner =
                std::ranges::max_element(votes, {}, [](const auto& vote) { return vote.second; });
            const QPoint shift(winner->first.first, winner->first.second);
            if (const std::optional<QRegion> fresh = freshAfter(*before, *m_shown, shift)) {
                m_blitPending = true;
                return frames.blit({m_shown->area, shift}, *fresh);
            }
        }
    }
    frames.repaint(ownDamage, this);
}

std::optional<QRegion> ScrollPixels::freshAfter(const Layout& before, const Layout& now,
                                                QPoint shift) const {
    // Transposing makes along pick the cross component: for a vertical view, (3, -40) yields 3 and
    // is refused.
    if (along(m_node.axis(), QPointF(shift).transposed()) != 0)
        return std::nullopt;
    const QRect& area = now.area;
    // With a height of 600 and a shift of -40, the copy fills rows 0 to 559 and leaves the last
    // 40.
    QRegion fresh = QRegion(area) - area.translated(shift);
    for (const auto& [child, rect] : now.children) {
        const auto then = std::ranges::find(before.children, child, &Part::first);
        if (then == before.children.end() || then->second.translated(shift) != rect)
            fresh |= rect;
    }
    // The copy also carries along the old pixels of children that are gone or moved differently,
    // so the places where these land are repainted.
    for (const auto& [child, rect] : before.children) {
        const auto kept = std::ranges::find(now.children, child, &Part::first);
        if (!child || kept == now.children.end() || rect.translated(shift) != kept->second)
            fresh |= rect.translated(shift);
    }
    // The thumb does not move with the content: its copied image must be erased and its new place
    // painted. Overlays and damage below need both places for the same reason.
    fresh |= before.thumb.translated(shift) | now.thumb;
    QRegion over = before.overlays.translated(shift) | now.overlays;
    over |= m_damageBelow | m_damageBelow.translated(shift);
    fresh |= m_node.axis() == Axis::vertical ? acrossRows(over, area) : over;
    fresh &= area;
    // When nothing could be kept, a blit gains nothing and finishFrame repaints instead.
    if (fresh == QRegion(area))
        return std::nullopt;
    return fresh;
}

void ScrollPixels::addPainted(const Node& node, Layout& layout) const {
    if (node.isHidden())
        return;
    const QRect bounds = onScreen(node.transformTo(nullptr).mapRect(node.paintBounds()));
    if (!bounds.intersects(layout.area))
        return;
    // A node that paints itself counts with its whole bounds; otherwise its children are searched
    // for those that do.
    if (node.paintsItself())
        layout.overlays |= bounds & layout.area;
    else
        for (const NodePtr& child : node.childNodes())
            addPainted(*child, layout);
}

std::optional<ScrollPixels::Layout> ScrollPixels::measure() const {
    const RootWidget& root = m_node.root();
    const QTransform toRoot = m_node.transformTo(nullptr);
    const double ratio = root.pixelRatio();
    // Pixels can be copied only by whole steps and without scaling or rotation. At ratio 2 an
    // origin of 10.5 lies on pixel 21 and passes, while 10.25 gives 20.5 and fails.
    if (!isWholeNumber(ratio) || m_node.metrics().maxOffset <= 0 || m_node.isHidden() ||
        toRoot.type() > QTransform::TxTranslate || !isWholeNumber(toRoot.dx() * ratio) ||
        !isWholeNumber(toRoot.dy() * ratio))
        return std::nullopt;

    Layout layout;
    layout.area = onScreen(m_node.visibleRectInWindow());
    if (layout.area.isEmpty())
        return std::nullopt;
    for (const NodePtr& child : m_node.childNodes())
        if (!child->isHidden())
            layout.children.emplace_back(
                child.get(), onScreen(child->transformTo(nullptr).mapRect(child->paintBounds())));
    layout.thumb = onScreen(toRoot.mapRect(m_node.thumbRect()));
    // Later siblings at each level up to the root paint after the view, so they may cover it. A
    // parent that itself paints over its children rules out copying altogether.
    for (const Node* node = &m_node; const Node* parent = node->parentNode(); node = parent) {
        if (parent->paintsOverChildren())
            return std::nullopt;
        const auto& siblings = parent->childNodes();
        for (auto later = std::ranges::find(siblings, node, &NodePtr::get) + 1;
             later < siblings.end(); ++later)
            addPainted(**later, layout);
    }
    return layout;
}

} // namespace quarn
