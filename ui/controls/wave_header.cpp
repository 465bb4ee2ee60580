/*
 * Draws a block of colour with sine waves rolling over it. `build` stacks the layers over the
 * block in list order, and each becomes two pieces that meet at one height: a looping band with
 * the moving edge and a still box that fills the rest below.
 */
#include "ui/controls/wave_header.h"

#include "ui/animation/animated.h"
#include "ui/basic/box.h"
#include "ui/layout/stack.h"
#include "ui/theme/theme.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <numbers>

namespace quarn {
namespace {

// Half the swing: y runs from 0 at a crest to 20 at a trough, so the band is `2 * amplitude` high.
constexpr double amplitude = 10;

/// The area under a sine that fills the height; `shift` is in whole waves.
QPainterPath wavePath(QSizeF size, double frequency, double shift) {
    constexpr int steps = 96;
    QPainterPath path({0, size.height()});
    for (int step = 0; step <= steps; ++step) {
        const double share = double(step) / steps;
        const double angle = 2 * std::numbers::pi * (share * frequency + shift);
        path.lineTo(share * size.width(), amplitude * (1 + std::sin(angle)));
    }
    path.lineTo(size.width(), size.height());
    return path;
}

/// Only the narrow band of the crests is animated, so that a frame repaints little of the page.
Elements layerView(const WaveLayer& layer, double height, double frequency, double lead) {
    // With height 200 and level 0.7 this is 130: the band spans 130 to 150 and the box starts at
    // 150.
    const double top = std::round(height * layer.level - amplitude);
    // Captures copies, `layer` included, as the painter can run after this function has returned.
    const auto crests = [=](double loop) -> Element {
        return CustomPaint{.painter = [=](QPainter& painter, QSizeF size) {
            painter.fillPath(wavePath(size, frequency, loop + lead), layer.color);
        }};
    };
    return {Positioned{.left = 0,
                       .top = top,
                       .right = 0,
                       .height = 2 * amplitude,
                       .child = Looping{.period = layer.period, .builder = crests}},
            Positioned{.left = 0,
                       .top = top + 2 * amplitude,
                       .right = 0,
                       .bottom = 0,
                       .child = Box{.color = layer.color}}};
}

} // namespace

Element WaveHeader::build(Context& context) const {
    return Stack{Box{.width = kInfinite,
                     .height = height,
                     .color = colorOr(color, context.colors().primary)},
                 each(layers, [this](const WaveLayer& layer, int index) {
                     // Degrees become whole waves: at 10 degrees the third layer leads by 20 /
                     // 360, about 0.056.
                     return layerView(layer, height, frequency, index * phase / 360);
                 })};
}

} // namespace quarn
