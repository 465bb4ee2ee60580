/*
 * Turns a white label's colour texts into a colour scheme whose text roles can be read, and
 * extracts from a theme the little that card colours need. `toMaterial` first parses every role
 * and then lets `makeReadable` correct the text roles in place. That order matters, since each
 * correction compares two roles of the same scheme.
 */
#include "app/widgets/records/record_colors.h"

#include "app/models/extensions/color_texts.h"
#include "app/models/records/white_labels.h"
#include "ui/theme/state_layers.h"
#include "ui/theme/theme.h"

namespace quarn {

CardTheme cardThemeOf(const Theme& theme) {
    return {.isLight = theme.isLight(), .cardColor = theme.cardColor()};
}

namespace {

/// A school's scheme is its own, and may pair colours that cannot be read together: where a text
/// role does not read on its ground, it is darkened or lightened until it does, with room for
/// the films of a hovered or pressed control that still show. Missing roles stay missing.
void makeReadable(ColorScheme& scheme) {
    // Both colours must be opaque. A role that could not be parsed has alpha 0 and is passed over;
    // otherwise the correction could turn a missing role into a visible colour. A translucent
    // colour is left alone as well, since its contrast depends on what lies beneath.
    const auto keep = [](QColor& text, const QColor& ground) {
        if (text.alpha() == 255 && ground.alpha() == 255)
            text = legibleOn(text, ground, kContrastUnderStateLayers);
    };
    // The accents count as text here but are grounds in the pairs below, so they must be settled
    // first. Suppose surface, primary and onPrimary are all white: primary is darkened against the
    // surface, and the white onPrimary then reads on it. With the steps swapped, onPrimary would
    // be darkened against white, and primary after it, leaving dark on dark.
    const QColor& surface = scheme.surface;
    for (QColor* text : {&scheme.onSurface, &scheme.onSurfaceVariant, &scheme.primary,
                         &scheme.secondary, &scheme.tertiary, &scheme.error})
        keep(*text, surface);
    // Each text role goes through the containers in turn, and every step starts from the colour
    // the previous one left.
    for (const QColor* ground :
         {&scheme.surfaceContainerLowest, &scheme.surfaceContainerLow, &scheme.surfaceContainer,
          &scheme.surfaceContainerHigh, &scheme.surfaceContainerHighest})
        for (QColor* text : {&scheme.onSurface, &scheme.onSurfaceVariant})
            keep(*text, *ground);
    // The first of each pair is the text that may change, the second the ground it is measured
    // against. No ground in this list is also a text in it, so the order counts just for the roles
    // listed twice, such as `onPrimaryFixed`, which has to read on both the fixed colour and its
    // dim variant.
    const std::pair<QColor*, const QColor*> pairs[] = {
        {&scheme.onPrimary, &scheme.primary},
        {&scheme.onPrimaryContainer, &scheme.primaryContainer},
        {&scheme.onPrimaryFixed, &scheme.primaryFixed},
        {&scheme.onPrimaryFixed, &scheme.primaryFixedDim},
        {&scheme.onPrimaryFixedVariant, &scheme.primaryFixed},
        {&scheme.onSecondary, &scheme.secondary},
        {&scheme.onSecondaryContainer, &scheme.secondaryContainer},
        {&scheme.onSecondaryFixed, &scheme.secondaryFixed},
        {&scheme.onSecondaryFixed, &scheme.secondaryFixedDim},
        {&scheme.onSecondaryFixedVariant, &scheme.secondaryFixed},
        {&scheme.onTertiary, &scheme.tertiary},
        {&scheme.onTertiaryContainer, &scheme.tertiaryContainer},
        {&scheme.onTertiaryFixed, &scheme.tertiaryFixed},
        {&scheme.onTertiaryFixed, &scheme.tertiaryFixedDim},
        {&scheme.onTertiaryFixedVariant, &scheme.tertiaryFixed},
        {&scheme.onError, &scheme.error},
        {&scheme.onErrorContainer, &scheme.errorContainer},
        {&scheme.onInverseSurface, &scheme.inverseSurface},
        {&scheme.inversePrimary, &scheme.inverseSurface},
    };
    for (const auto& [text, ground] : pairs)
        keep(*text, *ground);
}

} // namespace

ColorScheme V2MaterialBridge::toMaterial(const V2ColorScheme& texts, Brightness brightness) {
    // The fallback is a valid colour with alpha 0, not a default `QColor`: that one is invalid yet
    // reports alpha 255, and would pass the opacity test in `makeReadable`.
    const auto color = [](const QString& text) {
        return parseColor(text).value_or(QColor(0, 0, 0, 0));
    };
    // The brightness is taken from the caller as it is, not worked out from the colours. One role
    // changes its name on the way: `onInverseSurface` is read from `inverseOnSurface`.
    ColorScheme scheme{
        .brightness = brightness,
        .primary = color(texts.primary),
        .onPrimary = color(texts.onPrimary),
        .primaryContainer = color(texts.primaryContainer),
        .onPrimaryContainer = color(texts.onPrimaryContainer),
        .primaryFixed = color(texts.primaryFixed),
        .primaryFixedDim = color(texts.primaryFixedDim),
        .onPrimaryFixed = color(texts.onPrimaryFixed),
        .onPrimaryFixedVariant = color(texts.onPrimaryFixedVariant),
        .secondary = color(texts.secondary),
        .onSecondary = color(texts.onSecondary),
        .secondaryContainer = color(texts.secondaryContainer),
        .onSecondaryContainer = color(texts.onSecondaryContainer),
        .secondaryFixed = color(texts.secondaryFixed),
        .secondaryFixedDim = color(texts.secondaryFixedDim),
        .onSecondaryFixed = color(texts.onSecondaryFixed),
        .onSecondaryFixedVariant = color(texts.onSecondaryFixedVariant),
        .tertiary = color(texts.tertiary),
        .onTertiary = color(texts.onTertiary),
        .tertiaryContainer = color(texts.tertiaryContainer),
        .onTertiaryContainer = color(texts.onTertiaryContainer),
        .tertiaryFixed = color(texts.tertiaryFixed),
        .tertiaryFixedDim = color(texts.tertiaryFixedDim),
        .onTertiaryFixed = color(texts.onTertiaryFixed),
        .onTertiaryFixedVariant = color(texts.onTertiaryFixedVariant),
        .error = color(texts.error),
        .onError = color(texts.onError),
        .errorContainer = color(texts.errorContainer),
        .onErrorContainer = color(texts.onErrorContainer),
        .surface = color(texts.surface),
        .onSurface = color(texts.onSurface),
        .onSurfaceVariant = color(texts.onSurfaceVariant),
        .surfaceDim = color(texts.surfaceDim),
        .surfaceBright = color(texts.surfaceBright),
        .surfaceContainerLowest = color(texts.surfaceContainerLowest),
        .surfaceContainerLow = color(texts.surfaceContainerLow),
        .surfaceContainer = color(texts.surfaceContainer),
        .surfaceContainerHigh = color(texts.surfaceContainerHigh),
        .surfaceContainerHighest = color(texts.surfaceContainerHighest),
        .surfaceTint = color(texts.surfaceTint),
        .inverseSurface = color(texts.inverseSurface),
        .onInverseSurface = color(texts.inverseOnSurface),
        .inversePrimary = color(texts.inversePrimary),
        .outline = color(texts.outline),
        .outlineVariant = color(texts.outlineVariant),
        .shadow = color(texts.shadow),
        .scrim = color(texts.scrim),
    };
    makeReadable(scheme);
    return scheme;
}

} // namespace quarn
