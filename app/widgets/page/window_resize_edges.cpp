/*
 * Lays eight handles without any look of their own over the child, four strips and four corner
 * squares, and passes a press on one to the window frame as a resize of the matching edges.
 * `build` decides whether there are handles at all, and `place` turns each row of the table into a
 * positioned element.
 */
#include "app/widgets/page/window_resize_edges.h"

#include "app/platform/platform.h"
#include "app/provider/exam.h"
#include "ui/input/gestures.h"
#include "ui/layout/sizing.h"
#include "ui/layout/stack.h"
#include "ui/tree/context.h"

namespace quarn {
namespace {

constexpr double kEdge = 4;
constexpr double kCorner = 8;

struct Handle {
    Qt::Edges edges;
    Qt::CursorShape cursor;
};

/// The corners come last, to lie on top.
constexpr Handle kHandles[] = {
    {Qt::LeftEdge, Qt::SizeHorCursor},
    {Qt::RightEdge, Qt::SizeHorCursor},
    {Qt::TopEdge, Qt::SizeVerCursor},
    {Qt::BottomEdge, Qt::SizeVerCursor},
    {Qt::TopEdge | Qt::LeftEdge, Qt::SizeFDiagCursor},
    {Qt::BottomEdge | Qt::RightEdge, Qt::SizeFDiagCursor},
    {Qt::TopEdge | Qt::RightEdge, Qt::SizeBDiagCursor},
    {Qt::BottomEdge | Qt::LeftEdge, Qt::SizeBDiagCursor},
};

Element place(const Handle& handle, WindowFrame& frame) {
    const Qt::Edges edges = handle.edges;
    const bool atSide = edges.testAnyFlags(Qt::LeftEdge | Qt::RightEdge);
    const bool atEnd = edges.testAnyFlags(Qt::TopEdge | Qt::BottomEdge);
    // Pins a side at 0 unless the handle belongs to the opposite side. The left strip gets left,
    // top and bottom 0 and a width of 4, so it spans the height; the top left corner gets only
    // left and top 0 and measures 8 by 8.
    const auto flushUnless = [edges](Qt::Edge opposite) {
        return edges.testFlag(opposite) ? std::nullopt : std::optional(0.0);
    };
    const std::optional thickness = atSide && atEnd ? kCorner : kEdge;
    return Positioned{
        .left = flushUnless(Qt::RightEdge),
        .top = flushUnless(Qt::BottomEdge),
        .right = flushUnless(Qt::LeftEdge),
        .bottom = flushUnless(Qt::TopEdge),
        .width = atSide ? thickness : std::nullopt,
        .height = atEnd ? thickness : std::nullopt,
        .child = Gestures{.onDown = [&frame, edges](const auto&) { frame.startResize(edges); },
                          .cursor = handle.cursor,
                          .child = SizedBox{}},
    };
}

} // namespace

Element WindowResizeEdges::build(Context& context) const {
    WindowFrame& frame = context.of<Platform>().windowFrame;
    // In an exam the window's state is not even watched; otherwise watching it brings the handles
    // back once the window is restored.
    const bool resizable =
        !Exam::activated && context.watch(frame.state()).value() != WindowState::maximized;
    return Stack{{.expand = true}, child, when(resizable, [&] {
                     return each(kHandles, [&](const Handle& one) { return place(one, frame); });
                 })};
}

} // namespace quarn
