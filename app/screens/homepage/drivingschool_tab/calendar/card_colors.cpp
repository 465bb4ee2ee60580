/*
 * Derives a card's colours from one background by choosing a readable ink first and the state
 * layer for it second. A day card then shifts its gradient start and subtitle opacity until the
 * contrast holds, while the simple card is a week card on a blended background.
 */
#include "app/screens/homepage/drivingschool_tab/calendar/card_colors.h"

#include "ui/theme/state_layers.h"
#include "ui/theme/theme.h"

#include <algorithm>

namespace quarn {
namespace {

constexpr double kSubtitleOpacity = 0.7;

} // namespace

CalendarCardColors dayCardColors(const QColor& background, const Theme& theme) {
    const QColor page = theme.scaffoldColor();
    const QColor ink = readableOn(background);
    const QColor layer = stateLayerFor(ink, background, kTextContrast + kBlendMargin);
    // Where the ink does not read at 80 %, in every state, the gradient starts nearer to the full
    // colour.
    double share = 0.8;
    // Climbs 0.80, 0.82, 0.84 and so on; std::min caps the share at 1, where the loop ends even if
    // the contrast is still short.
    while (share < 1 && contrastInEveryState(ink, mix(page, background, share), layer) <
                            kTextContrast + kBlendMargin)
        share = std::min(1.0, share + 0.02);
    const QColor faded = mix(page, background, share);
    // Ends as the strongest opacity that one of the four grounds needs, never below 0.7, so that
    // one subtitle colour serves both ends of the gradient, with and without the layer.
    double opacity = kSubtitleOpacity;
    for (const QColor& ground :
         {faded, background, underStateLayers(faded, layer), underStateLayers(background, layer)})
        opacity = std::max(opacity, readableOpacity(ink, ground, kSubtitleOpacity));
    return {ink, layer, withOpacity(ink, opacity), background, faded};
}

CalendarCardColors weekCardColors(const QColor& background) {
    const QColor ink = readableOn(background);
    return {ink, stateLayerFor(ink, background), ink, background, background};
}

CalendarCardColors simpleCardColors(const QColor& background, const Theme& theme) {
    return weekCardColors(mix(theme.cardColor(), background, 0.85));
}

} // namespace quarn
