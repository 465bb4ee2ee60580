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
    if (contrastInEveryState(ink, ground, ink) >= minimum)
        return ink;
    const QColor seen = alphaBlend(ink, ground);
    const QColor away =
        relativeLuminance(seen) < relativeLuminance(ground) ? Colors::white : Colors::black;
    // The strongest share of the ink under which the texts still read, to a 64th.
    double low = 0;
    double high = 1;
    for (int step = 0; step < 6; ++step) {
        const double middle = (low + high) / 2;
        (contrastInEveryState(ink, ground, withOpacity(ink, ink.alphaF() * middle)) >= minimum
             ? low
             : high) = middle;
    }
    const QColor faint = withOpacity(ink, ink.alphaF() * low);
    return hoverVisibility(ground, faint) > hoverVisibility(ground, away) ? faint : away;
}

double hoverVisibility(const QColor& ground, const QColor& layer) {
    const QColor opaque = withOpacity(ground, 1);
    return contrastRatio(
        alphaBlend(withOpacity(layer, kHoverLayerOpacity * layer.alphaF()), opaque), opaque);
}

} // namespace quarn
