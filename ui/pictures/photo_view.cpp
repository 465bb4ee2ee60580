/*
 * Zooms and moves a child inside a clipped view. Keys, wheel and double clicks all go through
 * `zoomTo`, which glides from the zoom now shown to a new target, while a drag moves the target
 * directly. Each new target passes `keptInView`, so the picture's edges do not come inside the
 * view.
 */
#include "ui/pictures/photo_view.h"

#include "ui/animation/animation.h"
#include "ui/basic/effects.h"
#include "ui/input/focus.h"
#include "ui/input/gestures.h"
#include "ui/layout/sizing.h"
#include "ui/tree/component.h"

#include <cmath>

namespace quarn {
namespace {

constexpr double kKeyStep = 1.5;
constexpr double kDoubleClickScale = 2.5;
constexpr double kWheelPixelsPerDoubling = 300;

struct Zoom {
    double scale = 1;
    /// Of the picture's centre from the view's.
    QPointF offset;
};

class PhotoViewState : public State<PhotoView> {
    Element build() override {
        const Zoom shown = current();
        const Element zoomed = Transform{.offset = shown.offset,
                                         .scale = shown.scale,
                                         .child = SizedBox{kInfinite, kInfinite, props().child}};
        return Shortcuts{props().active ? keys() : std::vector<Shortcut>(),
                         gestures(Clip{.child = zoomed})};
    }

    void changed(const PhotoView&) override {
        // With both ends equal, `current` gives the plain view whatever the glide's value is.
        if (!props().active)
            m_from = m_to = {};
    }

    std::vector<Shortcut> keys() {
        // Factors apply to the target, not to the zoom on screen, so two quick presses give 1.5 *
        // 1.5 = 2.25 even during the glide. The factor 0 is clamped to scale 1.
        const auto by = [this](double factor) {
            return [this, factor] { zoomTo(m_to.scale * factor, center()); };
        };
        return {{Qt::Key_Plus, by(kKeyStep)},
                {Qt::SHIFT | Qt::Key_Plus, by(kKeyStep)},
                {Qt::Key_Minus, by(1 / kKeyStep)},
                {Qt::Key_0, by(0)}};
    }

    Gestures gestures(Element child) {
        Gestures gestures{.child = std::move(child)};
        gestures.onDoubleTap = [this](const PointerEvent& event) {
            zoomTo(m_to.scale > 1 ? 1 : kDoubleClickScale, event.position);
        };
        gestures.onScroll = [this](const ScrollEvent& event) {
            // A delta of -300 doubles the scale, and 300 halves it.
            zoomTo(m_to.scale * std::exp2(-event.delta.y() / kWheelPixelsPerDoubling),
                   event.position);
            return true;
        };
        if (m_to.scale > 1) {
            gestures.cursor = Qt::OpenHandCursor;
            gestures.onDragUpdate = [this](const PointerEvent& event) {
                // Setting both ends makes the picture follow the pointer at once and cuts short a
                // running glide.
                m_from = m_to = keptInView({m_to.scale, m_to.offset + event.delta});
                rebuild();
            };
        }
        return gestures;
    }

    /// What lies under `focus` stays there.
    void zoomTo(double scale, QPointF focus) {
        scale = std::clamp(scale, 1.0, props().maxScale);
        const QPointF pivot = focus - center();
        // Must be read before the target and the glide change, or the picture would jump.
        m_from = current();
        // From scale 1 to 2 with the pointer 100 right of the centre, the offset becomes 100 - 100
        // * 2 = -100. The point that lay at 100 is now at 200 - 100 = 100.
        m_to = keptInView({scale, pivot - (pivot - m_to.offset) * scale / m_to.scale});
        m_glide.jumpTo(0);
        m_glide.forward();
    }

    Zoom keptInView(Zoom zoom) const {
        // At scale 2 a view 800 wide shows a picture 1600 wide, which may move 400 either way. At
        // scale 1 this leaves no offset at all.
        const QPointF most = center() * (zoom.scale - 1);
        return {zoom.scale,
                {std::clamp(zoom.offset.x(), -most.x(), most.x()),
                 std::clamp(zoom.offset.y(), -most.y(), most.y())}};
    }

    Zoom current() const {
        return {mix(m_from.scale, m_to.scale, m_glide.value()),
                mix(m_from.offset, m_to.offset, m_glide.value())};
    }

    QPointF center() const { return node().rect().center(); }

    Zoom m_from, m_to;
    Animation m_glide{*this, 150ms, Curves::easeOut};
};

} // namespace

StatePtr PhotoView::createState() const {
    return std::make_unique<PhotoViewState>();
}

} // namespace quarn
