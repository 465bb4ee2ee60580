#include "app/widgets/records/record_colors.h"

#include "app/models/extensions/color_texts.h"
#include "app/models/records/white_labels.h"
#include "ui/theme/theme.h"

namespace quarn {

CardTheme cardThemeOf(const Theme& theme) {
    return {.isLight = theme.isLight(), .cardColor = theme.cardColor()};
}

ColorScheme V2MaterialBridge::toMaterial(const V2ColorScheme& texts, Brightness brightness) {
    const auto color = [](const QString& text) {
        return parseColor(text).value_or(QColor(0, 0, 0, 0));
    };
    return {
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
}

} // namespace quarn
