#pragma once

#include "core/notifier.h"

#include <QPen>
#include <QPolygonF>

#include <deque>

class QPainter;

namespace quarn {

/// Free-hand strokes with a history. Clearing is a step like any other.
class Drawing : public Notifier {
public:
    Drawing(const QColor& ink, double strokeWidth);

    void beginStroke(QPointF point);
    void extendStroke(QPointF point);
    void clear();

    using Strokes = QList<QPolygonF>;

    /// What is drawn now.
    const Strokes& strokes() const { return m_history[m_step]; }
    bool canUndo() const { return m_step > 0; }
    bool canRedo() const { return m_step + 1 < m_history.size(); }
    void undo();
    void redo();

    void paint(QPainter& painter) const;
    /// The strokes on a transparent ground, at one pixel for each logical one.
    QByteArray toPng(QSize size) const;

private:
    void addStep(Strokes strokes);

    QPen m_pen;
    std::deque<Strokes> m_history{Strokes()};
    size_t m_step = 0;
};

} // namespace quarn
