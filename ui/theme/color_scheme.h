#pragma once

#include <QColor>

namespace quarn {

enum class Brightness { light, dark };

/// The 46 colour roles of Material 3.
struct ColorScheme {
    Brightness brightness = Brightness::light;

    QColor primary;
    QColor onPrimary;
    QColor primaryContainer;
    QColor onPrimaryContainer;
    QColor primaryFixed;
    QColor primaryFixedDim;
    QColor onPrimaryFixed;
    QColor onPrimaryFixedVariant;

    QColor secondary;
    QColor onSecondary;
    QColor secondaryContainer;
    QColor onSecondaryContainer;
    QColor secondaryFixed;
    QColor secondaryFixedDim;
    QColor onSecondaryFixed;
    QColor onSecondaryFixedVariant;

    QColor tertiary;
    QColor onTertiary;
    QColor tertiaryContainer;
    QColor onTertiaryContainer;
    QColor tertiaryFixed;
    QColor tertiaryFixedDim;
    QColor onTertiaryFixed;
    QColor onTertiaryFixedVariant;

    QColor error;
    QColor onError;
    QColor errorContainer;
    QColor onErrorContainer;

    QColor surface;
    QColor onSurface;
    QColor onSurfaceVariant;
    QColor surfaceDim;
    QColor surfaceBright;
    QColor surfaceContainerLowest;
    QColor surfaceContainerLow;
    QColor surfaceContainer;
    QColor surfaceContainerHigh;
    QColor surfaceContainerHighest;
    QColor surfaceTint;

    QColor inverseSurface;
    QColor onInverseSurface;
    QColor inversePrimary;
    QColor outline;
    QColor outlineVariant;
    QColor shadow;
    QColor scrim;

    /// A whole scheme in the hue of one colour, with readable contrast between each role and its
    /// "on" role.
    static ColorScheme fromSeed(const QColor& seed, Brightness brightness = Brightness::light);

    /// The product's own colours.
    static const ColorScheme& standard(Brightness brightness = Brightness::light);

    /// This dark scheme on pure black, its containers darkened to match.
    ColorScheme toOled() const;

    /// `surface` tinted with `surfaceTint` (or `primary`, without one) as at this elevation.
    QColor surfaceAtElevation(double elevation) const;

    bool operator==(const ColorScheme&) const = default;
};

} // namespace quarn
