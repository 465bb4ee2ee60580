/*
 * Joins the node tree to Qt: events go in, and painted pixels come out. The content hangs below a
 * fixed top node; new content rebuilds that node, while a new theme refreshes everything below it.
 * Showing, hiding and resizing measure the window and flush the frame scheduler at once. A paint
 * takes the scheduler's plan, moves the pixels of scrolled areas if it can reach the window's
 * image, and has the tree paint the rest. Keys pass an application-wide filter, which also sees
 * those of hosted widgets, before the focus manager handles the ones delivered here.
 */
#include "ui/tree/root_widget.h"

#include "ui/input/pointer_router.h"
#include "ui/overlay/overlay.h"
#include "ui/tree/accessible_tree.h"
#include "ui/tree/passing_buffer.h"

#include <QApplication>
#include <QBackingStore>
#include <QKeyEvent>
#include <QPaintEngine>
#include <QPainter>

#include <cmath>
#include <cstring>

namespace quarn {
namespace {

constexpr int kALittleWiderThan = 1000;
constexpr int kWideThan = 1400;

/// The window's own pixels, if this painter paints them and they can be moved in place.
QImage* windowPixels(QPainter& painter, QWidget& widget) {
    QPaintDevice* const device = painter.paintEngine()->paintDevice();
    QBackingStore* const store = widget.backingStore();
    // The device differs when the widget is rendered into something else, such as a pixmap. The
    // type check makes the cast below valid.
    if (!store || device != store->paintDevice() || device->devType() != QInternal::Image)
        return nullptr;
    auto* const image = static_cast<QImage*>(device);
    // Moving the pixels of a copy would leave the window's as they were.
    return image->depth() == 32 && image->isDetached() ? image : nullptr;
}

/// Gives each pixel of `area` that of `shift` before it, where that lies within `area`.
void movePixels(QImage& image, const QRect& area, QPoint shift) {
    const QRect inside = area & image.rect();
    const QRect target = inside & inside.translated(shift);
    if (target.isEmpty() || shift.isNull())
        return;
    uchar* const bits = image.bits();
    const qsizetype stride = image.bytesPerLine();
    const qsizetype rowBytes = qsizetype(target.width()) * 4;
    const auto row = [&](int y) {
        uchar* const to = bits + y * stride + qsizetype(target.left()) * 4;
        // In a purely horizontal shift, source and target overlap within one line, which memmove
        // allows and memcpy does not.
        std::memmove(to, to - shift.y() * stride - qsizetype(shift.x()) * 4, rowBytes);
    };
    // Each line is read before it is overwritten.
    if (shift.y() > 0)
        for (int y = target.bottom(); y >= target.top(); --y)
            row(y);
    else
        for (int y = target.top(); y <= target.bottom(); ++y)
            row(y);
}

/// The rectangle of the root that covers `pixels`.
QRect inRoot(const QRect& pixels, double ratio) {
    return logicalAreaOf(pixels, ratio).toAlignedRect();
}

/// The rectangle of the root that `pixels` cover entirely.
QRect withinRoot(const QRect& pixels, double ratio) {
    const QRectF area = logicalAreaOf(pixels, ratio);
    // Rounds inwards, and QRect's corners are inclusive, hence the -1: an area from 0.5 to 6.7
    // gives 1 to 5.
    return QRect(QPoint(int(std::ceil(area.left())), int(std::ceil(area.top()))),
                 QPoint(int(std::floor(area.right())) - 1, int(std::floor(area.bottom())) - 1));
}

} // namespace

// Reads m_content at each update, so setContent() need only store it and rebuild.
class RootWidget::TopNode : public Node {
    void update() override { setChild(OverlayHost{root().m_content}); }
};

RootWidget::RootWidget(QWidget* parent)
    : QWidget(parent),
      m_pointer(std::make_unique<PointerRouter>(*this)),
      m_top(std::make_unique<TopNode>()),
      m_pixelRatio(devicePixelRatioF()) {
    installAccessibleTree();
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    setFocusPolicy(Qt::TabFocus);
    // Otherwise Qt hands the focus to the first hosted widget when the window opens.
    setFocus();
    // The keys of hosted widgets, too, so that the focus manager knows which are held.
    qApp->installEventFilter(this);
    // The top node has no parent to take these from, so they are set by hand before the first
    // build.
    m_top->m_root = this;
    m_top->m_environment = &m_environment;
    measureWindow();
    m_top->rebuild();
}

RootWidget::~RootWidget() {
    // The focus lets go while its node still exists, and the tree is unmounted while the members
    // it reaches through the root are alive.
    m_focus.setFocus(nullptr);
    m_top->unmount();
    m_top.reset();
}

void RootWidget::setContent(Element content) {
    m_content = std::move(content);
    m_top->rebuild();
}

void RootWidget::setTheme(const Theme& theme) {
    // Nodes point at m_environment itself, whose address does not change, so they have to be told
    // that its theme has.
    if (std::exchange(m_environment.theme, theme) != theme)
        rebuildAll();
}

void RootWidget::rebuildAll() {
    m_top->refreshDescendants();
    // The background is painted by paintEvent() and belongs to no node, so damage from the tree
    // alone need not cover it.
    update();
}

std::vector<Node*> RootWidget::nodesAt(QPointF position) const {
    std::vector<Node*> path;
    m_top->hitTest(position, path);
    return path;
}

bool RootWidget::event(QEvent* event) {
    // The destructor resets m_top, and events may still arrive after that.
    if (!m_top)
        return QWidget::event(event);
    switch (event->type()) {
    case QEvent::WindowDeactivate:
        // Keys released while another window is active are not reported here, so they would seem
        // held for ever.
        m_focus.forgetHeldKeys();
        m_pointer->handle(*event);
        break;
    case QEvent::Hide:
        // Nothing is painted until it shows again, also when it is only minimised.
        PassingBuffer::releaseAll();
        [[fallthrough]];
    case QEvent::Show: m_concealed = event->type() == QEvent::Hide; [[fallthrough]];
    case QEvent::Resize:
        measureWindow();
        m_frames.schedule();
        // Laid out now rather than at a later frame, so that windowResized() below finds the nodes
        // at their new places.
        m_frames.flush();
        if (event->type() == QEvent::Resize)
            m_focus.windowResized();
        break;
    default:
        if (m_pointer->handle(*event))
            return true;
    }
    return QWidget::event(event);
}

bool RootWidget::eventFilter(QObject* watched, QEvent* event) {
    const bool isKey = event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease;
    const bool isButton = event->type() == QEvent::MouseButtonPress ||
                          event->type() == QEvent::MouseButtonDblClick ||
                          event->type() == QEvent::TouchBegin;
    auto* widget = isKey || isButton ? qobject_cast<QWidget*>(watched) : nullptr;
    // The filter sits on the application and sees the events of all its objects; only this widget
    // and those inside it matter.
    if (!widget || (widget != this && !isAncestorOf(widget)))
        return false;
    // Releases leave the flag alone; a touch counts as a button.
    if (isButton || event->type() == QEvent::KeyPress)
        m_lastPressWasKey = !isButton;
    if (isButton)
        return false;
    const auto& key = static_cast<const QKeyEvent&>(*event);
    m_focus.noteKey(key);
    // This widget's own keys are weighed where they are delivered.
    return widget != this && event->type() == QEvent::KeyPress &&
           (m_focus.isHeldForFocus(key) || m_focus.revealsUnseenFocus(key));
}

void RootWidget::paintEvent(QPaintEvent* event) {
    if (devicePixelRatioF() != m_pixelRatio)
        adoptPixelRatio();
    QPainter painter(this);
    QImage* const pixels = windowPixels(painter, *this);
    // Taken only when the window itself is painted: rendering into something else must not use up
    // the moves the window still needs.
    const FrameScheduler::PaintPlan plan =
        pixels ? m_frames.takePaintPlan() : FrameScheduler::PaintPlan();
    const QPoint origin = painter.deviceTransform().map(QPointF()).toPoint();
    const QRegion fresh = pixels && !plan.blits.empty()
                              ? blit(*pixels, origin, plan, event->region())
                              : QRegion(event->rect());
    if (pixels)
        m_pass.emplace(WindowPass{
            *pixels, origin,
            fresh.rectCount() == 1 ? devicePixelsOf(fresh.boundingRect(), m_pixelRatio) : QRect()});
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    for (const QRect& rect : fresh) {
        painter.setClipRect(rect);
        // WA_OpaquePaintEvent stops Qt from clearing the background, so each rectangle is filled
        // before the tree paints on it.
        painter.fillRect(rect, theme().scaffoldColor());
        m_top->paint(painter);
    }
    // Holds a reference to the window's image, so it must not outlive this paint.
    m_pass.reset();
    if (pixels) {
        m_hosted = hostedWidgets();
        m_frames.painted(event->region());
    }
}

QRegion RootWidget::blit(QImage& pixels, QPoint origin, const FrameScheduler::PaintPlan& plan,
                         const QRegion& exposed) {
    QRegion fresh = exposed;
    // Kept apart from `fresh`, from which a later blit could subtract what an earlier one found to
    // need painting.
    QRegion repaint;
    const std::vector<std::pair<QPointer<QWidget>, QRect>> hosted = hostedWidgets();
    for (const Blit& blit : plan.blits) {
        const QRect area = inRoot(blit.area, m_pixelRatio);
        // If Qt repaints only part of the area, nothing is moved, and the exposed part stays in
        // `fresh` to be painted as usual.
        if (!exposed.contains(area))
            continue;
        movePixels(pixels, blit.area.translated(origin), blit.shift);
        // Rounded inwards, so that units of the root which the moved pixels cover only in part are
        // painted again.
        fresh -= withinRoot(blit.area, m_pixelRatio);
        repaint |= plan.fresh & area;
        // Qt paints these over the moved pixels, which hold the widgets' own painting too.
        for (const auto& [widget, before] : m_hosted)
            if (widget && before.intersects(blit.area))
                repaint |= inRoot(before.translated(blit.shift), m_pixelRatio);
        for (const auto& [widget, now] : hosted)
            if (now.intersects(blit.area))
                repaint |= inRoot(now, m_pixelRatio);
    }
    return fresh | (repaint & exposed);
}

std::vector<std::pair<QPointer<QWidget>, QRect>> RootWidget::hostedWidgets() const {
    std::vector<std::pair<QPointer<QWidget>, QRect>> hosted;
    for (QWidget* const widget : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (widget->isVisible())
            hosted.emplace_back(widget, devicePixelsOf(widget->geometry(), m_pixelRatio));
    return hosted;
}

void RootWidget::keyPressEvent(QKeyEvent* event) {
    m_pointer->hideTooltip();
    // A key that the focus manager does not handle stays unaccepted, and Qt offers it to the
    // parent widget.
    event->setAccepted(m_focus.handleKey(*event));
}

bool RootWidget::focusNextPrevChild(bool next) {
    // Pending changes are applied first, so that the focus moves through the tree as it is now.
    // Returning true keeps Qt from moving the focus by its own tab order.
    m_frames.flush();
    m_focus.moveFocus(next);
    return true;
}

void RootWidget::laidOut() {
    m_focus.dropUnreachableFocus();
    // Nodes may have moved beneath a pointer that stayed still.
    m_pointer->refreshHover();
}

void RootWidget::measureWindow() {
    m_size.set(size());
    // A width of exactly 1000 does not count; 1001 does.
    m_isALittleWider.set(width() > kALittleWiderThan);
    m_isWide.set(width() > kWideThan);
}

/// The window has moved to another screen, whose pixels lie elsewhere.
void RootWidget::adoptPixelRatio() {
    // Set before anything is laid out again, since place() rounds by it.
    m_pixelRatio = devicePixelRatioF();
    m_top->visitReachable([](Node& node) {
        // Called on every node visited, as relayout() marks only upwards and an unmarked node
        // would keep children placed for the old pixels.
        node.relayout();
        return true;
    });
    m_top->refreshDescendants();
}

} // namespace quarn
