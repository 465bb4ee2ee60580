/*
 * Records strokes as a series of snapshots, each holding the whole drawing, with `m_step` pointing
 * at the current one. Starting a stroke or clearing adds a snapshot, while extending a stroke
 * changes the current one in place, so one undo takes back a whole stroke.
 */
#include "app/widgets/signature/drawing.h"

#include "ui/pictures/image_codec.h"

#include <QPainter>
#include <QPainterPath>

namespace quarn {
namespace {

constexpr size_t kUndoSteps = 30;

/// Curves through the middles between the points, which hides the steps of a mouse.
QPainterPath smoothed(const QPolygonF& stroke) {
    // Needs at least one point. For A, B, C it curves from A, pulled towards B, to the middle of B
    // and C, then runs straight to C; two points give a straight line.
    QPainterPath path(stroke.first());
    for (qsizetype i = 1; i + 1 < stroke.size(); ++i)
        path.quadTo(stroke[i], (stroke[i] + stroke[i + 1]) / 2);
    path.lineTo(stroke.last());
    return path;
}

} // namespace

Drawing::Drawing(const QColor& ink, double strokeWidth)
    : m_pen(ink, strokeWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin) {}

void Drawing::beginStroke(QPointF point) {
    addStep(m_history[m_step] + Strokes{QPolygonF({point})});
}

void Drawing::extendStroke(QPointF point) {
    Strokes& strokes = m_history[m_step];
    if (strokes.isEmpty() || strokes.last().last() == point)
        return;
    strokes.last().append(point);
    notifyListeners();
}

void Drawing::clear() {
    if (!m_history[m_step].isEmpty())
        addStep({});
}

void Drawing::undo() {
    m_step -= canUndo() ? 1 : 0;
    notifyListeners();
}

void Drawing::redo() {
    m_step += canRedo() ? 1 : 0;
    notifyListeners();
}

void Drawing::addStep(Strokes strokes) {
    // Drops the undone steps, so nothing can be redone after a new stroke.
    m_history.resize(m_step + 1);
    m_history.push_back(std::move(strokes));
    // The extra one is the state before the oldest step: 31 snapshots allow 30 undos.
    if (m_history.size() > kUndoSteps + 1)
        m_history.pop_front();
    m_step = m_history.size() - 1;
    notifyListeners();
}

void Drawing::paint(QPainter& painter) const {
    // `drawPoint` uses the painter's pen, whereas `strokePath` is given its own.
    painter.setPen(m_pen);
    for (const QPolygonF& stroke : m_history[m_step]) {
        if (stroke.size() == 1)
            painter.drawPoint(stroke.first());
        else
            painter.strokePath(smoothed(stroke), m_pen);
    }
}

QByteArray Drawing::toPng(QSize size) const {
    QImage image(size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    paint(painter);
    // Painting must end before the image is encoded.
    painter.end();
    return encodeImage(image, "png");
}

} // namespace quarn
