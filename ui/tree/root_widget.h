#pragma once

#include "ui/input/focus_manager.h"
#include "ui/tree/environment.h"
#include "ui/tree/frame_scheduler.h"

#include <QWidget>

namespace quarn {

class PointerRouter;

/// The one Qt widget that shows a tree of elements: it paints the tree, and hands it the pointer,
/// the keyboard and screen readers. It may be a window or lie in one.
class RootWidget : public QWidget {
public:
    explicit RootWidget(QWidget* parent = nullptr);
    ~RootWidget() override;

    /// Shows `content`, keeping the state of whatever matches what was shown before.
    void setContent(Element content);
    void setTheme(const Theme& theme);
    const Theme& theme() const { return m_environment.theme; }
    /// Builds everything again and loses no state, as after a change of language.
    void rebuildAll();

    Node& topNode() const { return *m_top; }
    FrameScheduler& frames() { return m_frames; }
    FocusManager& focus() { return m_focus; }
    double pixelRatio() const { return m_pixelRatio; }
    /// Whether the latest press in the window was of a key rather than of a mouse button.
    bool lastPressWasKey() const { return m_lastPressWasKey; }
    /// The nodes at a point of the window, innermost first.
    std::vector<Node*> nodesAt(QPointF position) const;

    /// While the window itself is painted: its pixels, where this widget's begin in them, and
    /// what of this widget the pass paints from scratch; all in the pixels of the screen.
    struct WindowPass {
        const QImage& pixels;
        QPoint origin;
        QRect fresh;
    };
    const WindowPass* windowPass() const { return m_pass ? &*m_pass : nullptr; }

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    friend class Context;
    friend class FrameScheduler;
    class TopNode;

    void laidOut();
    void measureWindow();
    void adoptPixelRatio();
    /// Moves the pixels of each blit within `pixels`, and returns what is left to paint.
    QRegion blit(QImage& pixels, QPoint origin, const FrameScheduler::PaintPlan& plan,
                 const QRegion& exposed);
    /// Where Qt paints the widgets that lie in this one, in the pixels of the screen.
    std::vector<std::pair<QPointer<QWidget>, QRect>> hostedWidgets() const;

    Environment m_environment;
    Element m_content;
    FrameScheduler m_frames{*this};
    FocusManager m_focus{*this};
    std::unique_ptr<PointerRouter> m_pointer;
    NodePtr m_top;
    Observable<QSizeF> m_size;
    Observable<bool> m_isALittleWider;
    Observable<bool> m_isWide;
    double m_pixelRatio = 1;
    bool m_concealed = false;
    bool m_lastPressWasKey = false;
    std::optional<WindowPass> m_pass;
    /// As painted last, since Qt paints them over this widget.
    std::vector<std::pair<QPointer<QWidget>, QRect>> m_hosted;
};

} // namespace quarn
