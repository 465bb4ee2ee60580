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
    return relativeLuminance(seen) < relativeLuminance(ground) ? Colors::white : Colors::black;
}

} // namespace quarn
