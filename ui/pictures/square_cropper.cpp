/*
 * Lets the user choose a square part of a picture by pointer, wheel, keys or slider. Each input
 * derives a new square from the one given and hands it to `onChanged`; nothing is stored here, so
 * the owner has to keep that square and build again with it before a change shows. Squares stay in
 * picture pixels throughout, and only painting and dragging convert, by the ratio of the shown
 * width to the picture's width.
 */
#include "ui/pictures/square_cropper.h"

#include "intl_extractor/intl.h"
#include "ui/basic/box.h"
#include "ui/basic/effects.h"
#include "ui/basic/text.h"
#include "ui/controls/slider.h"
#include "ui/input/focus.h"
#include "ui/input/gestures.h"
#include "ui/layout/flex.h"
#include "ui/layout/sizing.h"
#include "ui/theme/icons.h"

#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>

namespace quarn {
namespace {

constexpr double kMaxZoom = 4;
// Scrolling by 100 thus changes the zoom by 0.25.
constexpr double kWheelPixelsPerZoom = 400;
// A step is a share of the square, not of the picture, so it gets finer with the zoom: 40 pixels
// for a side of 800, 10 for a side of 200.
constexpr double kKeyStepsPerSide = 20;

/// The rules of moving and sizing a square within a picture.
struct Selection {
    QSize picture;
    QRectF square;

    double largestSide() const { return std::min(picture.width(), picture.height()); }
    // In a picture of 1200 by 800, a side of 800 is zoom 1 and a side of 200 is zoom 4. The square
    // must have a width above zero.
    double zoom() const { return largestSide() / square.width(); }

    QRectF movedBy(QPointF distance) const {
        return around(square.center() + distance, square.width());
    }
    QRectF zoomedTo(double zoom) const {
        return around(square.center(), largestSide() / std::clamp(zoom, 1.0, kMaxZoom));
    }
    // At an edge the square is shifted, not shrunk: in 1200 by 800, a side of 200 around (50, 400)
    // starts at (0, 300), not (-50, 300). The side must not exceed either side of the picture, or
    // the bounds given to `std::clamp` would be reversed.
    QRectF around(QPointF center, double side) const {
        return {std::clamp(center.x() - side / 2, 0.0, picture.width() - side),
                std::clamp(center.y() - side / 2, 0.0, picture.height() - side), side, side};
    }
};

// Gives a step of one along one axis, or a null point for a key that is no arrow.
QPointF directionOf(const QKeyEvent& event) {
    const auto is = [&](Qt::Key key) { return double(event.key() == key); };
    return {is(Qt::Key_Right) - is(Qt::Key_Left), is(Qt::Key_Down) - is(Qt::Key_Up)};
}

void paintSelection(QPainter& painter, QSizeF size, const QImage& image, const QRectF& square) {
    const QRectF whole({}, size);
    // The width's ratio serves both axes, which holds because `build` gives the stage the
    // picture's proportions.
    const QRectF frame(square.topLeft() * size.width() / image.width(),
                       square.size() * size.width() / image.width());
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(whole, image);

    QPainterPath outside;
    outside.addRect(whole);
    outside.addRect(frame);
    // The path's default odd-even rule leaves the frame clear, as it lies within both rectangles.
    painter.fillPath(outside, withOpacity(Colors::black, 0.55));
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Colors::white, 2));
    // The pen is 2 wide and centred on its line, so moving the line in by 1 keeps the whole stroke
    // within the frame.
    painter.drawRect(frame.adjusted(1, 1, -1, -1));
    // What an avatar will show of it.
    painter.setPen(QPen(withOpacity(Colors::white, 0.6), 1));
    painter.drawEllipse(frame.adjusted(2, 2, -2, -2));
}

Element stage(const SquareCropper& cropper, double scale) {
    const Selection selection{cropper.image.size(), cropper.square};
    const auto onChanged = cropper.onChanged;
    return Gestures{
        .dragsAtOnce = true,
        .onDragUpdate =
            [=](const PointerEvent& event) {
                // The square is centred on the pointer instead of moved by the distance dragged.
                // At a scale of 0.5, a pointer at (100, 60) centres it on (200, 120).
                onChanged(selection.around(event.position / scale, selection.square.width()));
            },
        .onScroll =
            [=](const ScrollEvent& event) {
                // A negative delta enlarges the zoom; `zoomedTo` holds the result at its limits.
                onChanged(
                    selection.zoomedTo(selection.zoom() - event.delta.y() / kWheelPixelsPerZoom));
                return true;
            },
        .cursor = Qt::SizeAllCursor,
        .child = CustomPaint{.painter = [image = cropper.image, selection](QPainter& painter,
                                                                           QSizeF size) {
            paintSelection(painter, size, image, selection.square);
        }}};
}

} // namespace

QRectF SquareCropper::initialSquare(QSize picture) {
    // The whole picture is passed in only for its centre, since `zoomedTo` works out the side
    // itself: 1200 by 800 gives a side of 800 at (200, 0).
    return Selection{picture, QRectF({}, picture)}.zoomedTo(1);
}

Element SquareCropper::build(Context&) const {
    const Selection selection{image.size(), square};
    const auto onKey = [selection, onChanged = onChanged](const QKeyEvent& event) {
        const QPointF direction = directionOf(event);
        if (!direction.isNull())
            onChanged(selection.movedBy(direction * selection.square.width() / kKeyStepsPerSide));
        // An arrow key counts as handled even where the edge lets the square move no further.
        return !direction.isNull();
    };
    const Element picture = AspectRatio{double(image.width()) / image.height(),
                                        LayoutBuilder{[self = *this](const Constraints& room) {
                                            // The lambda holds a copy of the cropper, so it does
                                            // not depend on this object still existing when the
                                            // layout calls it.
                                            return stage(self, room.maxWidth / self.image.width());
                                        }}};
    return Column{
        {.spacing = 8},
        Expanded{Center{Semantics{
            {.role = Role::image, .name = intl("Bildausschnitt")},
            Focus{.focusable = true, .autofocus = true, .onKey = onKey, .child = picture}}}},
        Row{Icon{Icons::zoomOut},
            Expanded{
                Slider{.value = selection.zoom(),
                       .min = 1,
                       .max = kMaxZoom,
                       .name = intl("Vergrößern"),
                       .onChanged = [selection, onChanged = onChanged](
                                        double zoom) { onChanged(selection.zoomedTo(zoom)); }}},
            Icon{Icons::zoomIn}}};
}

} // namespace quarn
