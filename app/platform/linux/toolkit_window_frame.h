#pragma once

#include "app/platform/window_frame.h"

class QWidget;

namespace quarn {

/// The frame of a view that is its own top-level window.
class ToolkitWindowFrame : public QObject, public WindowFrame {
public:
    explicit ToolkitWindowFrame(QWidget& window);

    /// Makes the window top-most and full-screen for good. It then closes only through `close`.
    void enterKiosk();
    /// Restores the window when it is minimised and brings it to the front.
    void raise();

    void setMinimumSize(QSize size) override;
    void setSize(QSize size) override;
    void center() override;
    void show() override;
    void maximize() override;
    void restore() override;
    void minimize() override;
    void setFullScreen(bool enabled) override;
    void close() override;
    void startDrag() override;
    void startResize(Qt::Edges edges) override;

private:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void requestState(Qt::WindowStates state);

    QWidget& m_window;
    bool m_kiosk = false;
};

} // namespace quarn
