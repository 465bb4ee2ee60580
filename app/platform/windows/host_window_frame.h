#pragma once

#include "app/platform/window_frame.h"
#include "host/embedding.h"

namespace quarn {

/// The frame of the host's window, driven through the function table that the host registered.
class HostWindowFrame : public WindowFrame {
public:
    explicit HostWindowFrame(const QuarnWindowFrame& table) : m_table(table) {}

    using WindowFrame::setState;
    /// The host's window is gone: every request from now on does nothing.
    void release() { m_table = {}; }

    void setMinimumSize(QSize size) override {
        call(m_table.setMinimumSize, size.width(), size.height());
    }
    void setSize(QSize size) override { call(m_table.setSize, size.width(), size.height()); }
    void center() override { call(m_table.center); }
    void show() override { call(m_table.show); }
    void maximize() override { call(m_table.maximize); }
    void restore() override { call(m_table.restore); }
    void minimize() override { call(m_table.minimize); }
    void setFullScreen(bool enabled) override { call(m_table.setFullScreen, int(enabled)); }
    void close() override {
        m_closing = true;
        call(m_table.close);
    }
    /// Whether the window closes because `close` said so, which asks nobody.
    bool isClosing() const { return m_closing; }
    void startDrag() override { call(m_table.startDrag); }
    void startResize(Qt::Edges edges) override {
        call(m_table.startResize, (edges & Qt::LeftEdge ? QuarnEdgeLeft : 0) |
                                      (edges & Qt::TopEdge ? QuarnEdgeTop : 0) |
                                      (edges & Qt::RightEdge ? QuarnEdgeRight : 0) |
                                      (edges & Qt::BottomEdge ? QuarnEdgeBottom : 0));
    }

private:
    void call(auto function, auto... arguments) const {
        if (function)
            function(m_table.context, arguments...);
    }

    QuarnWindowFrame m_table;
    bool m_closing = false;
};

} // namespace quarn
