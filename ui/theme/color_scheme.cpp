/*
 * Derives a whole colour scheme from one seed colour. The seed's hue feeds five palettes and a
 * constant sixth serves errors; the roles, apart from the black shadow and scrim, are palettes
 * read at a tone that depends on the brightness, or at one tone for both in the "fixed" roles. The
 * standard schemes take the same path from a built-in seed and are kept after the first request,
 * while the OLED variant and the elevation tint are worked out from a finished scheme on each
 * call.
 */
#include "ui/theme/color_scheme.h"

#include "ui/theme/colors.h"
#include "ui/theme/hct.h"

#include <algorithm>
#include <array>

namespace quarn {
namespace {

constexpr QColor productSeed = argb(0xFFA04100);

// Interpolates between the two levels around the elevation: 2 lies halfway from 1 to 3 and gives
// 0.05 + 0.5 * 0.03 = 0.065. Above 12 it stays at 0.14. A negative elevation gives a negative
// opacity, which withOpacity() clamps to 0.
double tintOpacity(double elevation) {
    struct Level {
        double elevation;
        double opacity;
    };
    // Elevations must rise strictly, because the interpolation divides by the gap between
    // neighbours.
    constexpr std::array<Level, 6> levels{
        {{0, 0}, {1, 0.05}, {3, 0.08}, {6, 0.11}, {8, 0.12}, {12, 0.14}}};
    for (size_t i = 1; i < levels.size(); ++i) {
        const Level &below = levels[i - 1], &above = levels[i];
        if (elevation <= above.elevation) {
            const double share =
                (elevation - below.elevation) / (above.elevation - below.elevation);
            return below.opacity + share * (above.opacity - below.opacity);
        }
    }
    return levels.back().opacity;
}

} // namespace

ColorScheme ColorScheme::fromSeed(const QColor& seed, Brightness brightness) {
    const Hct source = Hct::fromColor(seed);
    // A grey seed has no hue worth amplifying, so it gives a grey scheme.
    const double colorfulness = source.chroma < 5 ? 0 : 1;
    // A pale seed is raised to chroma 48: 30 becomes 48, while 80 stays 80.
    const TonalPalette primary{source.hue, colorfulness * std::max(48.0, source.chroma)};
    const TonalPalette secondary{source.hue, colorfulness * 16};
    // The hue may pass 360, as 330 becomes 390; it only ends up in sines and cosines, so it needs
    // no wrapping.
    const TonalPalette tertiary{source.hue + 60, colorfulness * 24};
    const TonalPalette neutral{source.hue, colorfulness * 6};
    const TonalPalette variant{source.hue, colorfulness * 8};
    // Independent of the seed, so errors keep their colour even in a grey scheme.
    const TonalPalette error{25, 84};
    // Tones 40 and 100 contrast at about 6.5 : 1, tones 80 and 20 at about 7.7 : 1. A tone changed
    // here has to be weighed against its "on" partner in both modes.
    const auto pick = [brightness](const TonalPalette& palette, double light, double dark) {
        return palette.tone(brightness == Brightness::light ? light : dark);
    };
    // A role left out of this list would compile and stay an invalid colour.
    return {
        .brightness = brightness,
        .primary = pick(primary, 40, 80),
        .onPrimary = pick(primary, 100, 20),
        .primaryContainer = pick(primary, 90, 30),
        .onPrimaryContainer = pick(primary, 10, 90),
        .primaryFixed = primary.tone(90),
        .primaryFixedDim = primary.tone(80),
        .onPrimaryFixed = primary.tone(10),
        .onPrimaryFixedVariant = primary.tone(30),
        .secondary = pick(secondary, 40, 80),
        .onSecondary = pick(secondary, 100, 20),
        .secondaryContainer = pick(secondary, 90, 30),
        .onSecondaryContainer = pick(secondary, 10, 90),
        .secondaryFixed = secondary.tone(90),
        .secondaryFixedDim = secondary.tone(80),
        .onSecondaryFixed = secondary.tone(10),
        .onSecondaryFixedVariant = secondary.tone(30),
        .tertiary = pick(tertiary, 40, 80),
        .onTertiary = pick(tertiary, 100, 20),
        .tertiaryContainer = pick(tertiary, 90, 30),
        .onTertiaryContainer = pick(tertiary, 10, 90),
        .tertiaryFixed = tertiary.tone(90),
        .tertiaryFixedDim = tertiary.tone(80),
        .onTertiaryFixed = tertiary.tone(10),
        .onTertiaryFixedVariant = tertiary.tone(30),
        .error = pick(error, 40, 80),
        .onError = pick(error, 100, 20),
        .errorContainer = pick(error, 90, 30),
        .onErrorContainer = pick(error, 10, 90),
        .surface = pick(neutral, 98, 6),
        .onSurface = pick(neutral, 10, 90),
        .onSurfaceVariant = pick(variant, 30, 80),
        .surfaceDim = pick(neutral, 87, 6),
        .surfaceBright = pick(neutral, 98, 24),
        .surfaceContainerLowest = pick(neutral, 100, 4),
        .surfaceContainerLow = pick(neutral, 96, 10),
        .surfaceContainer = pick(neutral, 94, 12),
        .surfaceContainerHigh = pick(neutral, 92, 17),
        .surfaceContainerHighest = pick(neutral, 90, 22),
        .surfaceTint = pick(primary, 40, 80),
        .inverseSurface = pick(neutral, 20, 90),
        .onInverseSurface = pick(neutral, 95, 20),
        .inversePrimary = pick(primary, 80, 40),
        .outline = pick(variant, 50, 60),
        .outlineVariant = pick(variant, 80, 30),
        .shadow = Colors::black,
        .scrim = Colors::black,
    };
}

const ColorScheme& ColorScheme::standard(Brightness brightness) {
    // Each is worked out when first asked for, so that a start in light colours spends no time
    // on the dark ones.
    if (brightness == Brightness::light) {
        static const ColorScheme light = fromSeed(productSeed, Brightness::light);
        return light;
    }
    static const ColorScheme dark = fromSeed(productSeed, Brightness::dark);
    return dark;
}

ColorScheme ColorScheme::toOled() const {
    ColorScheme oled = *this;
    oled.surface = oled.surfaceDim = oled.surfaceContainerLowest = Colors::black;
    // Each container keeps 70 % of its channels, 30 becoming 21, so their order of lightness
    // survives.
    for (QColor* container : {&oled.surfaceContainerLow, &oled.surfaceContainer,
                              &oled.surfaceContainerHigh, &oled.surfaceContainerHighest})
        *container = mix(*container, Colors::black, 0.3);
    return oled;
}

QColor ColorScheme::surfaceAtElevation(double elevation) const {
    // A default QColor is invalid yet reports full alpha, so the alpha test alone would let it
    // through.
    const bool hasTint = surfaceTint.isValid() && surfaceTint.alpha() > 0;
    return alphaBlend(withOpacity(hasTint ? surfaceTint : primary, tintOpacity(elevation)),
                      surface);
}

} // namespace quarn
