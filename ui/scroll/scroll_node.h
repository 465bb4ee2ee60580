#pragma once

#include "ui/scroll/scroll_controller.h"
#include "ui/tree/node.h"

#include <memory>

namespace quarn {

class ScrollPixels;

/// What all that scrolls has in common: the offset, smooth movement by wheel, keys and finger,
/// and the scroll bar. The offset counts from where the content starts, in a reversed list too.
class ScrollNode : public Node {
public:
    ScrollNode();
    ~ScrollNode() override;

    const ScrollMetrics& metrics() const { return m_metrics; }
    bool isVertical() const { return m_axis == Axis::vertical; }
    /// How long the band of the viewport is in which `area`, in the window, can be shown clear
    /// of what covers it; what is longer shows only its start.
    double clearLength(const QRectF& area) const;
    void scrollTo(double offset, Milliseconds duration = 0ms, Curve curve = Curves::easeOutCubic);
    virtual void scrollToIndex(int /*index*/, double /*alignment*/, Milliseconds) {}

protected:
    /// How long a step by the wheel, a key or a reveal glides.
    static constexpr Milliseconds kStepDuration = 180ms;

    void configure(Axis axis, bool reverse, bool showsBar, ScrollController* controller);
    /// False leaves the keys that nothing claims to others (`ScrollView::takesKeys`).
    void setTakesKeys(bool takes) { m_takesKeys = takes; }
    Axis axis() const { return m_axis; }
    double scrollOffset() const { return m_metrics.offset; }
    /// Follows content that has moved, so that nothing moves on the screen.
    void correctOffset(double delta);
    /// For the layout: sets the extents and brings the offset within them.
    void setExtents(double viewport, double content);
    void setVisibleRows(int first, int last);
    /// The place of something of this length that starts `position` from the viewport's start.
    QPointF placeFor(double position, double length, double cross) const;
    /// How much of the viewport's start is covered by something of its own that does not
    /// scroll, such as a pinned header.
    virtual double coveredLength() const { return 0; }
    /// The room after the content that lets it be scrolled clear of what covers the viewport's
    /// end, such as a floating button.
    double endRoom() const { return m_endRoom; }
    QPointF reveal(const QRectF& area, std::optional<double> alignment, bool animated) override;
    /// The offset at which `reveal` shows `area`, as far as the content is known now.
    double revealingOffset(const QRectF& area, std::optional<double> alignment) const;

    void paint(QPainter& painter) override;
    bool paintsItself() const override { return true; }
    virtual void paintContent(QPainter& painter) { paintChildren(painter); }
    bool hitTest(QPointF position, std::vector<Node*>& path) override;
    bool isOnBar(QPointF position) const;
    /// How much of the viewport's edge the bar claims.
    static double barZone();

private:
    friend class ScrollPixels;
    enum class Drag { none, possible, content, thumb };

    void mounted() override;
    void unmounting() override;
    ScrollSurface* scrollSurface() override;
    /// Where the scroll bar's thumb is painted; empty without one.
    QRectF thumbRect() const;

    bool canScroll() const { return m_metrics.maxOffset >= 1; }
    double direction() const { return m_reverse ? -1 : 1; }
    double destination() const;
    bool scrollBy(double delta, Milliseconds duration);
    void glide();
    void publish();
    void tellScaffold();
    void leaveRoomForCovers();
    /// The stretch of the viewport, along the axis, in which `area` lies clear of what covers
    /// it there: a pinned header, and floating buttons and bars over this view.
    std::pair<double, double> clearStretch(const QRectF& area) const;
    double thumbLength() const;
    double thumbStart() const;
    void dragThumbTo(double position);

    bool isSolid() const override { return true; }
    bool scrolled(const ScrollEvent& event) override;
    bool keyUnclaimed(const QKeyEvent& event) override;
    PressInterest pressInterest(const PointerEvent& event) const override;
    void pointerPressed(const PointerEvent& event) override;
    bool pointerMoved(const PointerEvent& event) override;
    void pointerReleased(const PointerEvent& event) override;
    void pointerCancelled() override;
    void hoverChanged(bool hovered) override;
    void hoverMoved(QPointF position) override;

    Axis m_axis = Axis::vertical;
    bool m_reverse = false;
    bool m_showsBar = true;
    bool m_takesKeys = true;
    bool m_hidesTop = false;
    QPointer<ScrollController> m_controller;
    ScrollMetrics m_metrics;
    double m_endRoom = 0;
    Animation m_glide{*this, 0ms, Curves::linear, [this] { glide(); }};
    double m_glideFrom = 0;
    double m_glideTo = 0;
    /// The glide was asked for beyond the end: it goes to the end, wherever that comes to lie.
    bool m_glidesToEnd = false;
    Animation m_barWidth{*this, 100ms, Curves::linear, [this] { repaint(); }};
    Drag m_drag = Drag::none;
    /// Where on the thumb it was grabbed.
    double m_grip = 0;
    /// Only for a view that lies in no other.
    std::unique_ptr<ScrollPixels> m_pixels;
};

} // namespace quarn
