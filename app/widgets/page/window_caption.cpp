/*
 * Draws the window's minimise, maximise and close buttons, and lets an area move the window like a
 * title bar. Both elements act on the same `WindowFrame` of the platform. The buttons watch its
 * state, so the middle one also changes when the window is maximised by a double click on the drag
 * area. During an exam neither gives control over the window.
 */
#include "app/widgets/page/window_caption.h"

#include "app/platform/platform.h"
#include "app/provider/exam.h"
#include "intl_extractor/intl.h"
#include "ui/basic/box.h"
#include "ui/input/gestures.h"
#include "ui/input/pressable.h"
#include "ui/layout/flex.h"
#include "ui/theme/theme.h"

#include <QPainter>
#include <QPainterPath>

namespace quarn {
namespace {

/// As large as those of Windows.
constexpr QSizeF kButtonSize(46, 32);
constexpr QColor kCloseRed = argb(0xFFC42B1C);

enum class Glyph { minimize, maximize, restore, close };

/// In a box of 10 by 10.
QPainterPath pathOf(Glyph glyph) {
    QPainterPath path;
    // `addPolygon` leaves the outline open, so two points make a plain stroke and no closing edge
    // appears.
    const auto line = [&](const QPolygonF& points) { path.addPolygon(points); };
    switch (glyph) {
    case Glyph::minimize: line({{0, 5.5}, {10, 5.5}}); break;
    case Glyph::maximize: path.addRoundedRect(0.5, 0.5, 9, 9, 1, 1); break;
    case Glyph::restore:
        path.addRoundedRect(0.5, 2.5, 7, 7, 1, 1);
        // Only the upper and right edges of the rear window are drawn, as the front one hides the
        // rest.
        line({{2.5, 0.5}, {8.5, 0.5}, {9.5, 1.5}, {9.5, 7.5}});
        break;
    case Glyph::close:
        line({{0.5, 0.5}, {9.5, 9.5}});
        line({{9.5, 0.5}, {0.5, 9.5}});
        break;
    }
    return path;
}

Element captionButton(Glyph glyph, const QString& name, const QColor& ink, Callback onTap) {
    const auto face = [glyph, ink](PressState state) {
        // Only the close button changes its ground, and its glyph then turns white to stand out
        // from the red.
        const bool isRed = glyph == Glyph::close && (state.hovered || state.pressed);
        return CustomPaint{kButtonSize, [=](QPainter& painter, QSizeF size) {
                               if (isRed)
                                   painter.fillRect(QRectF({}, size), kCloseRed);
                               // Centring the box of 10 in 46 by 32 moves it by (18, 11). These
                               // are whole numbers, so coordinates ending in .5 run through the
                               // middle of pixels at a scale of 1.
                               painter.translate(Alignment::center.position({10, 10}, size));
                               painter.strokePath(pathOf(glyph),
                                                  QPen(isRed ? Colors::white : ink, 1.2));
                           }};
    };
    // Like the system's own, they are no tab stops: the window has keys of its own.
    return Pressable{.onTap = std::move(onTap),
                     .ink = ink,
                     .focusable = false,
                     .cursor = Qt::ArrowCursor,
                     .tooltip = name,
                     .builder = face};
}

void toggleMaximized(WindowFrame& frame) {
    // The state is read at the moment of the click, so the button and the double click can share
    // this function.
    if (frame.state().value() == WindowState::maximized)
        frame.restore();
    else
        frame.maximize();
}

} // namespace

Element WindowButtons::build(Context& context) const {
    if (Exam::activated)
        return {};
    WindowFrame& frame = context.of<Platform>().windowFrame;
    const bool isMaximized = context.watch(frame.state()).value() == WindowState::maximized;
    const QColor ink = inverted ? Colors::white : context.colors().onSurfaceVariant;
    // The handlers hold a reference to the frame, which has to outlive these buttons.
    return Row{
        captionButton(Glyph::minimize, intl("Minimieren"), ink, [&frame] { frame.minimize(); }),
        captionButton(isMaximized ? Glyph::restore : Glyph::maximize,
                      isMaximized ? intl("Wiederherstellen") : intl("Maximieren"), ink,
                      [&frame] { toggleMaximized(frame); }),
        captionButton(Glyph::close, intl("Schließen"), ink, [&frame] { frame.requestClose(); })};
}

Element WindowDragArea::build(Context& context) const {
    // Without a child an empty box takes its place, so the gestures still have an element to wrap.
    const Element area = child ? child : Box{};
    // The child is returned bare, so dragging and double clicking do not reach the window.
    if (Exam::activated)
        return area;
    WindowFrame& frame = context.of<Platform>().windowFrame;
    return Gestures{.onDoubleTap = [&frame](const PointerEvent&) { toggleMaximized(frame); },
                    .onDragStart = [&frame](const PointerEvent&) { frame.startDrag(); },
                    .child = area};
}

} // namespace quarn
