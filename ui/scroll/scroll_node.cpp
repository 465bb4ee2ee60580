#include "ui/scroll/scroll_node.h"

#include "ui/input/focus.h"
#include "ui/layout/scaffold.h"
#include "ui/scroll/scroll_pixels.h"
#include "ui/theme/theme.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace quarn {
namespace {

constexpr double kLine = 56;
constexpr double kPageShare = 0.875;
constexpr double kRevealMargin = 8;
/// Between the end of the content and what covers it, once scrolled to the end.
constexpr double kCoverGap = 8;

constexpr double kBarZone = 12;
constexpr double kBarMargin = 2;
constexpr double kShortestThumb = 36;

constexpr Milliseconds kFlingDuration = 900ms;
/// How far a fling carries, per unit of its speed: so that `easeOutCubic` starts at that speed.
constexpr double kFlingSeconds = 0.32;

/// Whether `cover`, which lies from `start` to `end` along `axis` of a view `length` long, covers
/// its end rather than its start. One that keeps to the one edge of the two, as a floating button
/// keeps to the lower one, covers that end wherever it lies, even in a view so low that it reaches
/// up over its upper half. Else the half it lies over decides.
bool coversEnd(const Node& cover, Axis axis, double start, double end, double length) {
    const Qt::Edges edges = cover.coverEdges();
    const Qt::Edge first = axis == Axis::vertical ? Qt::TopEdge : Qt::LeftEdge;
    const Qt::Edge last = axis == Axis::vertical ? Qt::BottomEdge : Qt::RightEdge;
    if (edges.testFlag(first) != edges.testFlag(last))
        return edges.testFlag(last);
    return start + end >= length;
}

} // namespace

void ScrollController::animateTo(double offset, Milliseconds duration, Curve curve) {
    command([=](ScrollNode& node) { node.scrollTo(offset, duration, curve); });
}

void ScrollController::animateToIndex(int index, double alignment, Milliseconds duration) {
    command([=](ScrollNode& node) { node.scrollToIndex(index, alignment, duration); });
}

void ScrollController::command(std::function<void(ScrollNode&)> action) {
    m_pending = std::move(action);
    if (m_node)
        m_node->relayout();
}

ScrollNode::ScrollNode() = default;

ScrollNode::~ScrollNode() = default;

void ScrollNode::mounted() {
    if (!ancestor<ScrollNode>())
        m_pixels = std::make_unique<ScrollPixels>(*this);
}

void ScrollNode::unmounting() {
    m_pixels.reset();
}

ScrollSurface* ScrollNode::scrollSurface() {
    return m_pixels.get();
}

void ScrollNode::configure(Axis axis, bool reverse, bool showsBar, ScrollController* controller) {
    m_axis = axis;
    m_reverse = reverse;
    m_showsBar = showsBar;
    m_controller = controller;
    if (controller)
        controller->m_node = this;
}

void ScrollNode::scrollTo(double offset, Milliseconds duration, Curve curve) {
    m_glidesToEnd = offset > m_metrics.maxOffset;
    m_glideFrom = m_metrics.offset;
    m_glideTo = std::clamp(offset, 0.0, m_metrics.maxOffset);
    m_glide.jumpTo(0);
    m_glide.setDuration(m_glideTo == m_glideFrom ? 0ms : duration);
    m_glide.setCurve(curve);
    m_glide.animateTo(1);
}

void ScrollNode::glide() {
    m_metrics.offset = mix(m_glideFrom, m_glideTo, m_glide.value());
    relayout();
    repaint();
}

double ScrollNode::destination() const {
    return std::clamp(m_glide.isRunning() ? m_glideTo : m_metrics.offset, 0.0, m_metrics.maxOffset);
}

bool ScrollNode::scrollBy(double delta, Milliseconds duration) {
    const double from = destination();
    const double to = std::clamp(from + delta * direction(), 0.0, m_metrics.maxOffset);
    if (to == from)
        return m_glide.isRunning() && delta != 0;
    // End goes to the end, wherever that comes to lie once the rows on the way are known.
    scrollTo(from + delta * direction() > m_metrics.maxOffset ? kInfinite : to, duration);
    return true;
}

void ScrollNode::correctOffset(double delta) {
    m_metrics.offset += delta;
    m_glideFrom += delta;
    // A glide to the very start must still arrive there.
    m_glideTo += m_glideTo > 0 ? delta : 0;
}

void ScrollNode::setExtents(double viewport, double content) {
    // A glide that was asked for the end follows it as it grows; one that goes there to show
    // something, such as the focus at the last row of a list that is paging on, stays with that.
    const bool glidesToEnd = m_glide.isRunning() && m_glidesToEnd;
    const double maxOffset = std::max(0.0, content + m_endRoom - viewport);
    if (std::exchange(m_metrics.maxOffset, maxOffset) != maxOffset)
        repaint();
    if (glidesToEnd)
        m_glideTo = maxOffset;
    m_metrics.viewport = viewport;
    m_metrics.offset = std::clamp(m_metrics.offset, 0.0, maxOffset);
    setClipsChildren(maxOffset > 0);
    if (m_controller)
        afterLayout([this] { publish(); });
    tellScaffold();
    afterLayout([this] { leaveRoomForCovers(); });
}

void ScrollNode::leaveRoomForCovers() {
    double room = 0;
    if (m_axis == Axis::vertical && !m_reverse && !ancestor<ScrollNode>()) {
        const QRectF own = transformTo(nullptr).mapRect(rect());
        for (const Node* node = this; node->parentNode(); node = node->parentNode())
            node->parentNode()->forEachCover(*node, [&](const Node& cover) {
                const QRectF area = cover.transformTo(nullptr).mapRect(cover.rect());
                // Only what covers the end: a bar floating on top covers the start.
                if (area.left() < own.right() && area.right() > own.left() &&
                    coversEnd(cover, m_axis, area.top() - own.top(), area.bottom() - own.top(),
                              own.height()) &&
                    area.top() < own.bottom())
                    room = std::max(room, own.bottom() - area.top() + kCoverGap);
            });
    }
    if (std::exchange(m_endRoom, room) != room)
        relayout();
}

void ScrollNode::setVisibleRows(int first, int last) {
    m_metrics.firstVisible = first;
    m_metrics.lastVisible = last;
}

void ScrollNode::tellScaffold() {
    const bool hidesTop = !(m_reverse ? m_metrics.isAtEnd() : m_metrics.isAtStart());
    if (m_axis != Axis::vertical || std::exchange(m_hidesTop, hidesTop) == hidesTop)
        return;
    afterLayout([this] {
        ScrolledUnder* scrolledUnder = maybeOf<ScrolledUnder>();
        if (scrolledUnder && !ancestor<ScrollNode>())
            scrolledUnder->report(*this, m_hidesTop);
    });
}

void ScrollNode::publish() {
    if (!m_controller)
        return;
    if (const auto pending = std::exchange(m_controller->m_pending, {})) {
        pending(*this);
        relayout();
    } else if (std::exchange(m_controller->m_metrics, m_metrics) != m_metrics) {
        m_controller->notifyListeners();
    }
}

QPointF ScrollNode::placeFor(double position, double length, double cross) const {
    return pointOn(m_axis, m_reverse ? m_metrics.viewport - position - length : position, cross);
}

std::pair<double, double> ScrollNode::clearStretch(const QRectF& area) const {
    const double first = m_reverse ? 0 : coveredLength();
    double clearFrom = first;
    double clearTo = m_metrics.viewport;
    const auto crossOf = [this](const QRectF& rect) {
        const double start = along(m_axis, rect.topLeft().transposed());
        return std::pair(start, start + along(m_axis, rect.size().transposed()));
    };
    const auto [areaFrom, areaTo] = crossOf(area);
    const auto [ownFrom, ownTo] = crossOf(rect());
    const QTransform fromWindow = transformTo(nullptr).inverted();
    // Covers beyond the next view out move as that one scrolls: its own reveal keeps clear of them.
    for (const Node* node = this; const Node* parent = node->parentNode(); node = parent) {
        if (dynamic_cast<const ScrollNode*>(parent))
            break;
        parent->forEachCover(*node, [&](const Node& cover) {
            const QRectF over =
                fromWindow.mapRect(cover.transformTo(nullptr).mapRect(cover.rect()));
            const auto [coverFrom, coverTo] = crossOf(over);
            const double start = along(m_axis, over.topLeft());
            const double end = start + along(m_axis, over.size());
            if (coverTo <= std::max(areaFrom, ownFrom) || coverFrom >= std::min(areaTo, ownTo) ||
                end <= 0 || start >= m_metrics.viewport)
                return;
            if (coversEnd(cover, m_axis, start, end, m_metrics.viewport))
                clearTo = std::min(clearTo, start);
            else
                clearFrom = std::max(clearFrom, end);
        });
    }
    // Covers that leave no room at all are not kept clear of.
    if (clearTo <= clearFrom)
        return {first, m_metrics.viewport};
    return {clearFrom, clearTo};
}

double ScrollNode::clearLength(const QRectF& area) const {
    const auto [clearFrom, clearTo] = clearStretch(transformTo(nullptr).inverted().mapRect(area));
    return clearTo - clearFrom;
}

QPointF ScrollNode::reveal(const QRectF& area, std::optional<double> alignment, bool animated) {
    const double from = m_metrics.offset;
    const double to = revealingOffset(area, alignment);
    if (to != from)
        scrollTo(to, animated ? kStepDuration : 0ms);
    return pointOn(m_axis, (to - from) * direction());
}

double ScrollNode::revealingOffset(const QRectF& area, std::optional<double> alignment) const {
    const double start = along(m_axis, area.topLeft());
    const double length = along(m_axis, area.size());
    const auto [clearFrom, clearTo] = clearStretch(area);
    const double toStart = start - clearFrom;
    const double toEnd = start + length - clearTo;
    // An area longer than the band clear of covers shows its start, which is where it is read
    // from: a row's title and not its last line, whichever way the focus came.
    const bool isLonger = length > clearTo - clearFrom;
    double delta = 0;
    if (alignment)
        delta = mix(toStart, toEnd, *alignment);
    else if (isLonger)
        delta = toStart - kRevealMargin;
    else if (toStart < 0 && toEnd < 0)
        delta = std::max(toStart - kRevealMargin, toEnd);
    else if (toStart > 0 && toEnd > 0)
        delta = std::min(toStart, toEnd + kRevealMargin);

    const double from = m_metrics.offset;
    double to = std::clamp(from + delta * direction(), 0.0, m_metrics.maxOffset);
    // Where the area stays in view at the very end or start, go there: what lies beyond it, such
    // as a footer after the last control, could be reached by no focus.
    if (!alignment && !m_reverse) {
        if (to > from && toStart - (m_metrics.maxOffset - from) >= 0)
            to = m_metrics.maxOffset;
        else if (to < from && toEnd + from <= 0)
            to = 0;
    }
    return to;
}

bool ScrollNode::scrolled(const ScrollEvent& event) {
    return scrollBy(along(m_axis, event.delta), event.isPrecise ? 0ms : kStepDuration);
}

bool ScrollNode::keyUnclaimed(const QKeyEvent& event) {
    if (!m_takesKeys || m_axis != Axis::vertical || !canScroll())
        return false;
    const double page = (m_metrics.viewport - coveredLength()) * kPageShare;
    const std::pair<Qt::Key, double> steps[]{{Qt::Key_Up, -kLine},       {Qt::Key_Down, kLine},
                                             {Qt::Key_PageUp, -page},    {Qt::Key_PageDown, page},
                                             {Qt::Key_Home, -kInfinite}, {Qt::Key_End, kInfinite}};
    for (const auto& [key, step] : steps) {
        if (isKey(event, key)) {
            scrollBy(step, kStepDuration);
            return true;
        }
    }
    return false;
}

bool ScrollNode::hitTest(QPointF position, std::vector<Node*>& path) {
    if (!isOnBar(position))
        return Node::hitTest(position, path);
    path.push_back(this);
    return true;
}

PressInterest ScrollNode::pressInterest(const PointerEvent& event) const {
    if (event.button != Qt::LeftButton || !canScroll())
        return PressInterest::none;
    if (isOnBar(event.position))
        return PressInterest::exclusive;
    // A mouse has its wheel for up and down, but nothing as handy for sideways.
    return event.isTouch || m_axis == Axis::horizontal ? PressInterest::drag : PressInterest::none;
}

void ScrollNode::pointerPressed(const PointerEvent& event) {
    m_glide.stop();
    m_drag = isOnBar(event.position) ? Drag::thumb : Drag::possible;
    if (m_drag != Drag::thumb)
        return;
    const double position = along(m_axis, event.position);
    m_grip = position - thumbStart();
    if (m_grip < 0 || m_grip > thumbLength()) {
        m_grip = thumbLength() / 2;
        dragThumbTo(position);
    }
}

bool ScrollNode::pointerMoved(const PointerEvent& event) {
    if (m_drag == Drag::thumb)
        dragThumbTo(along(m_axis, event.position));
    else if (m_drag == Drag::content)
        scrollBy(-along(m_axis, event.delta), 0ms);
    else if (event.isDragAlong(m_axis) && scrollBy(-along(m_axis, event.travel), 0ms))
        m_drag = Drag::content;
    return m_drag != Drag::possible;
}

void ScrollNode::pointerReleased(const PointerEvent& event) {
    if (m_drag == Drag::content)
        scrollBy(-along(m_axis, event.velocity) * kFlingSeconds, kFlingDuration);
    pointerCancelled();
    hoverMoved(event.position);
}

void ScrollNode::pointerCancelled() {
    m_drag = Drag::none;
}

void ScrollNode::hoverChanged(bool hovered) {
    if (!hovered)
        hoverMoved({-1, -1});
}

void ScrollNode::hoverMoved(QPointF position) {
    const double wide = isOnBar(position) || m_drag == Drag::thumb ? 1 : 0;
    if (m_barWidth.target() != wide)
        m_barWidth.animateTo(wide);
}

double ScrollNode::barZone() {
    return kBarZone;
}

bool ScrollNode::isOnBar(QPointF position) const {
    return m_showsBar && canScroll() && rect().contains(position) &&
           along(m_axis, position.transposed()) >= across(m_axis, size()) - kBarZone;
}

double ScrollNode::thumbLength() const {
    const double track = m_metrics.viewport - 2 * kBarMargin;
    const double share = m_metrics.viewport / (m_metrics.viewport + m_metrics.maxOffset);
    return std::min(track / 1.1, std::max(kShortestThumb, track * share));
}

double ScrollNode::thumbStart() const {
    const double share = m_metrics.offset / m_metrics.maxOffset;
    const double play = m_metrics.viewport - 2 * kBarMargin - thumbLength();
    return kBarMargin + play * (m_reverse ? 1 - share : share);
}

void ScrollNode::dragThumbTo(double position) {
    const double play = m_metrics.viewport - 2 * kBarMargin - thumbLength();
    const double share = play > 0 ? (position - m_grip - kBarMargin) / play : 0;
    scrollTo(m_metrics.maxOffset * (m_reverse ? 1 - share : share));
}

QRectF ScrollNode::thumbRect() const {
    if (!m_showsBar || !canScroll())
        return {};
    const double thickness = mix(4.0, 8.0, m_barWidth.value());
    return {pointOn(m_axis, thumbStart(), across(m_axis, size()) - kBarMargin - thickness),
            sizeOn(m_axis, thumbLength(), thickness)};
}

void ScrollNode::paint(QPainter& painter) {
    if (m_pixels)
        m_pixels->beforeContent(painter);
    paintContent(painter);
    if (const QRectF thumb = thumbRect(); !thumb.isEmpty())
        painter.fillPath(roundedPath(thumb, kPill),
                         withOpacity(colors().onSurface, mix(0.22, 0.45, m_barWidth.value())));
}

} // namespace quarn
