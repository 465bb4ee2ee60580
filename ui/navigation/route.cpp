/*
 * Fills in the Route values for the usual pages, dialogs and sheets. Their transitions paint the
 * page's picture for a given progress, and closing runs the same painting backwards. The bottom
 * sheet also wraps its page in a state that follows the drag; an anchor shared with the slide lets
 * both measure the sheet.
 */
#include "ui/navigation/route.h"

#include "ui/basic/effects.h"
#include "ui/input/gestures.h"
#include "ui/layout/sizing.h"
#include "ui/navigation/navigator.h"
#include "ui/theme/color_scheme.h"
#include "ui/theme/colors.h"

#include <QPainter>

namespace quarn {
namespace {

constexpr QColor kBarrier = argb(0x73000000);
/// A sheet always leaves a strip free to click on.
constexpr double kSpaceAboveSheet = 56;
// A downward speed above this asks to close the sheet, however short the pull.
constexpr double kDismissVelocity = 700;

struct DraggableSheet {
    Element sheet;
    // Shared with the route's slide, so that both see the same anchor however often this
    // description is copied.
    std::shared_ptr<Anchor> anchor;

    StatePtr createState() const;
};

class DraggableSheetState : public State<DraggableSheet> {
    Element build() override {
        const Gestures draggable{
            .dragAxis = Axis::vertical,
            .onDragUpdate = [this](const PointerEvent& event) { drag(event); },
            .onDragEnd = [this](const PointerEvent& event) { drop(event); },
            .child = Anchored{props().anchor.get(), props().sheet},
        };
        return Padding{{0, kSpaceAboveSheet, 0, 0},
                       Align{Alignment::bottomCenter,
                             Transform{.offset = {0, m_pull.value()}, .child = draggable}}};
    }

    // The pull stops at 0, so the sheet cannot be dragged above its resting place: a pull of 10
    // moved by -25 gives 0.
    void drag(const PointerEvent& event) {
        if (route().settings().dismissible)
            m_pull.jumpTo(std::max(0.0, m_pull.value() + event.delta.y()));
    }

    void drop(const PointerEvent& event) {
        const double height = (*props().anchor)->rectInWindow().height();
        // A sheet 400 high goes once it is pulled more than 200 down, or at any pull when released
        // fast enough.
        if (m_pull.value() > height / 2 || event.velocity.y() > kDismissVelocity)
            navigator().maybePop();
        // Asked after the pop: a sheet that is closing stays where it was dropped and slides on
        // from there, while one that is still current glides back.
        if (route().isCurrent())
            m_pull.animateTo(0);
    }

    // How far the sheet is pulled down from its resting place.
    Animation m_pull{*this, 200ms, Curves::easeOut};
};

StatePtr DraggableSheet::createState() const {
    return std::make_unique<DraggableSheetState>();
}

// Scales the picture about the centre: an area 1000 wide starts with a picture 940 wide, 30 in
// from the left.
void growIn(QPainter& painter, const TransitionFrame& frame) {
    const double progress = Curves::easeOut(frame.progress);
    const QSizeF size = frame.area.size() * mix(0.94, 1.0, progress);
    painter.setOpacity(progress);
    painter.drawImage(QRectF(Alignment::center.position(size, frame.area.size()), size),
                      frame.page);
}

} // namespace

Route FadePageRoute(Element page, Curve curve) {
    const auto fade = [curve](QPainter& painter, const TransitionFrame& frame) {
        painter.setOpacity(curve(frame.progress));
        painter.drawImage(QPointF(), frame.page);
    };
    return {.page = std::move(page), .transition = fade};
}

Route fadeThroughRoute(Element page) {
    const auto fadeThrough = [](QPainter& painter, const TransitionFrame& frame) {
        constexpr double handOver = 0.3;
        painter.setOpacity(interval(frame.progress, 0, handOver));
        painter.fillRect(frame.area.rect(), frame.area.colors().surface);
        // The page gets the remaining 0.7 of the time, stretched to run from 0 to 1: progress 0.65
        // becomes 0.5. The surface is opaque by then, so nothing beneath shows through the fading
        // page.
        growIn(painter, {interval(frame.progress, handOver, 1), frame.closing, frame.interrupted,
                         frame.area, frame.page});
    };
    return {.page = std::move(page), .transition = fadeThrough};
}

Route NoForwardAnimationMaterialPageRoute(Element page) {
    return {.page = std::move(page), .animatesIn = false};
}

Route dialogRoute(Element dialog, bool dismissible) {
    return {.page = std::move(dialog),
            .opaque = false,
            .barrier = kBarrier,
            .dismissible = dismissible,
            .duration = 150ms,
            .transition = growIn};
}

Route bottomSheetRoute(Element sheet, bool dismissible) {
    const auto anchor = std::make_shared<Anchor>();
    const auto slide = [anchor](QPainter& painter, const TransitionFrame& frame) {
        // The anchor is empty while the sheet is not in the tree; the picture is then drawn in
        // place.
        const double height = *anchor ? (*anchor)->rectInWindow().height() : 0;
        // The sheet rests on the bottom edge, so moving the picture down by the sheet's own height
        // is just enough to hide it.
        const double below = height * (1 - Curves::easeOutCubic(frame.progress));
        painter.drawImage(QPointF(0, qRound(below)), frame.page);
    };
    return {.page = DraggableSheet{std::move(sheet), anchor},
            .opaque = false,
            .barrier = kBarrier,
            .dismissible = dismissible,
            .duration = 250ms,
            .transition = slide};
}

} // namespace quarn
