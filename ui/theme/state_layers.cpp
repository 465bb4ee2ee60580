#include "ui/theme/state_layers.h"

#include <algorithm>

namespace quarn {

QColor underStateLayers(const QColor& ground, const QColor& layer) {
    const QColor hovered =
        alphaBlend(withOpacity(layer, kHoverLayerOpacity * layer.alphaF()), ground);
    return alphaBlend(withOpacity(layer, kPressLayerOpacity * layer.alphaF()), hovered);
}

double contrastInEveryState(const QColor& text, const QColor& ground, const QColor& layer) {
    const QColor pressed = underStateLayers(ground, layer);
    return std::min(contrastRatio(alphaBlend(text, ground), ground),
                    contrastRatio(alphaBlend(text, pressed), pressed));
}

QColor stateLayerFor(const QColor& ink, const QColor& ground, double minimum) {
    return stateLayerFor(ink, std::span(&ink, 1), ground, minimum);
}

QColor stateLayerFor(const QColor& ink, std::span<const QColor> texts, const QColor& ground,
                     double minimum) {
    const auto keepsReading = [&](const QColor& layer) {
        return std::ranges::all_of(texts, [&](const QColor& text) {
            const double atRest = contrastRatio(alphaBlend(text, ground), ground);
            return contrastInEveryState(text, ground, layer) >= std::min(minimum, atRest);
        });
    };
    if (keepsReading(ink))
        return ink;
    // The strongest share of `color` under which the texts still read, to a 64th.
    const auto strongest = [&](const QColor& color) {
        double low = 0;
        double high = 1;
        for (int step = 0; step < 6; ++step) {
            const double middle = (low + high) / 2;
            (keepsReading(withOpacity(color, color.alphaF() * middle)) ? low : high) = middle;
        }
        return withOpacity(color, color.alphaF() * low);
    };
    // Black or white lie away from every text on the same side of the ground, so that the films
    // deepen their contrast; where texts lie on both sides, each goes as far as all allow.
    QColor layer = strongest(ink);
    for (const QColor& extreme : {Colors::white, Colors::black}) {
        const QColor candidate = keepsReading(extreme) ? extreme : strongest(extreme);
        if (hoverVisibility(ground, candidate) > hoverVisibility(ground, layer))
            layer = candidate;
    }
    return layer;
}

double hoverVisibility(const QColor& ground, const QColor& layer) {
    const QColor opaque = withOpacity(ground, 1);
    return contrastRatio(
        alphaBlend(withOpacity(layer, kHoverLayerOpacity * layer.alphaF()), opaque), opaque);
}

} // namespace quarn
