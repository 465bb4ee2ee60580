#pragma once

#include <QColor>

namespace quarn {

/// The colour written as 0xAARRGGBB.
constexpr QColor argb(QRgb value) {
    const auto wide = [](int channel) { return static_cast<ushort>(channel * 0x101); };
    return QColor{QColor::Rgb, wide(qAlpha(value)), wide(qRed(value)), wide(qGreen(value)),
                  wide(qBlue(value))};
}

/// Fixed colours, for the few things that mean the same in every theme.
namespace Colors {
inline constexpr QColor transparent = argb(0x00000000);
inline constexpr QColor black = argb(0xFF000000);
inline constexpr QColor white = argb(0xFFFFFFFF);
inline constexpr QColor grey = argb(0xFF9E9E9E);
inline constexpr QColor red = argb(0xFFF44336);
inline constexpr QColor pink = argb(0xFFE91E63);
inline constexpr QColor purple = argb(0xFF9C27B0);
inline constexpr QColor blue = argb(0xFF2196F3);
inline constexpr QColor teal = argb(0xFF009688);
inline constexpr QColor green = argb(0xFF4CAF50);
inline constexpr QColor yellow = argb(0xFFFFEB3B);
inline constexpr QColor amber = argb(0xFFFFC107);
inline constexpr QColor orange = argb(0xFFFF9800);
/// Black at 55 %: white text on it reads at 4.5 : 1 whatever picture lies beneath.
inline constexpr QColor veil = argb(0x8C000000);
} // namespace Colors

/// `color`, or `fallback` when it is unset. Throughout the kit an invalid QColor means "unset".
inline QColor colorOr(const QColor& color, const QColor& fallback) {
    return color.isValid() ? color : fallback;
}

/// `color` with its alpha replaced; `opacity` runs from 0 to 1, `alpha` from 0 to 255.
QColor withOpacity(QColor color, double opacity);
QColor withAlpha(QColor color, int alpha);

/// What is seen when `foreground` is painted over `background`.
QColor alphaBlend(const QColor& foreground, const QColor& background);

/// The colour at `share` (0 to 1) of the way from one colour to the other.
QColor mix(const QColor& from, const QColor& to, double share);

/// An sRGB channel (0 to 1) without its gamma.
double linearChannel(double encoded);

/// The relative luminance of WCAG 2: 0 for black, 1 for white.
double relativeLuminance(const QColor& color);

/// The contrast ratio of WCAG 2, from 1 to 21, of two opaque colours.
double contrastRatio(const QColor& one, const QColor& other);

/// What WCAG 2 asks of text against its ground, and of large text: 24 px, or 18.7 px when bold.
inline constexpr double kTextContrast = 4.5;
inline constexpr double kLargeTextContrast = 3;
/// What WCAG 2 asks of a control's edge, and of a selected state against the unselected one,
/// where nothing else tells them apart.
inline constexpr double kEdgeContrast = 3;

/// Painting blends in steps of 1/255, and one step on a dark ground takes up to 0.1 off a
/// contrast: a colour that is only made when it is painted aims this much higher.
inline constexpr double kBlendMargin = 0.1;

/// The contrast that text of this size in pixels and weight needs.
double contrastNeeded(double pixelSize, int weight);

/// Whether white text reads on `color`.
bool isDarkColor(const QColor& color);

/// The ink for text and icons on a fill of `background`: `light` where it reads, else `dark` where
/// that does, else black. Each surface of the product that carries its own colour takes its ink
/// from here, so that a school's colour cannot make a text vanish.
QColor readableOn(const QColor& background, const QColor& dark = Colors::black,
                  const QColor& light = Colors::white, double minimum = kTextContrast);

/// `color` as a text on `background`: itself where it reads, else as much darker or lighter as it
/// must be, in its own hue. What it returns is opaque unless it is `color` itself.
QColor legibleOn(const QColor& color, const QColor& background, double minimum = kTextContrast);

/// `opacity` (0 to 1), or as much more as `ink` needs to read when it is painted with it over
/// `background`, with `kBlendMargin` to spare.
double readableOpacity(const QColor& ink, const QColor& background, double opacity,
                       double minimum = kTextContrast);

} // namespace quarn
