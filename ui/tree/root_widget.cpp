#include "ui/tree/root_widget.h"

#include "ui/input/pointer_router.h"
#include "ui/overlay/overlay.h"
#include "ui/tree/accessible_tree.h"

#include <QKeyEvent>
#include <QPainter>

namespace quarn {
namespace {

constexpr int kALittleWiderThan = 1000;
constexpr int kWideThan = 1400;

} // namespace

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
    m_top->m_root = this;
    m_top->m_environment = &m_environment;
    measureWindow();
    m_top->rebuild();
}

RootWidget::~RootWidget() {
    m_focus.setFocus(nullptr);
    m_top->unmount();
    m_top.reset();
}

void RootWidget::setContent(Element content) {
    m_content = std::move(content);
    m_top->rebuild();
}

void RootWidget::setTheme(const Theme& theme) {
    if (std::exchange(m_environment.theme, theme) != theme)
        rebuildAll();
}

void RootWidget::rebuildAll() {
    m_top->refreshDescendants();
    update();
}

std::vector<Node*> RootWidget::nodesAt(QPointF position) const {
    std::vector<Node*> path;
    m_top->hitTest(position, path);
    return path;
}

bool RootWidget::event(QEvent* event) {
    if (!m_top)
        return QWidget::event(event);
    switch (event->type()) {
    case QEvent::Show:
    case QEvent::Hide: m_concealed = event->type() == QEvent::Hide; [[fallthrough]];
    case QEvent::Resize:
        measureWindow();
        m_frames.schedule();
        m_frames.flush();
        break;
    default:
        if (m_pointer->handle(*event))
            return true;
    }
    return QWidget::event(event);
}

void RootWidget::paintEvent(QPaintEvent* event) {
    if (devicePixelRatioF() != m_pixelRatio)
        adoptPixelRatio();
    QPainter painter(this);
    painter.setClipRect(event->rect());
    painter.fillRect(event->rect(), theme().scaffoldColor());
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    m_top->paint(painter);
}

void RootWidget::keyPressEvent(QKeyEvent* event) {
    m_pointer->hideTooltip();
    event->setAccepted(m_focus.handleKey(*event));
}

bool RootWidget::focusNextPrevChild(bool next) {
    m_frames.flush();
    m_focus.moveFocus(next);
    return true;
}

void RootWidget::laidOut() {
    m_focus.dropUnreachableFocus();
    m_pointer->refreshHover();
}

void RootWidget::measureWindow() {
    m_size.set(size());
    m_isALittleWider.set(width() > kALittleWiderThan);
    m_isWide.set(width() > kWideThan);
}

/// The window has moved to another screen, whose pixels lie elsewhere.
void RootWidget::adoptPixelRatio() {
    m_pixelRatio = devicePixelRatioF();
    m_top->visitReachable([](Node& node) {
        node.relayout();
        return true;
    });
    m_top->refreshDescendants();
}

} // namespace quarn
