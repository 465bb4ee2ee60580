#pragma once

#include <QColor>

namespace quarn {

/// A colour as hue and chroma of the CAM16 appearance model and tone (CIE L*). Two colours of one
/// tone are equally light whatever their hue, which is what makes the contrast of a scheme certain.
struct Hct {
    double hue = 0;    ///< degrees, 0 to 360
    double chroma = 0; ///< 0 is grey; sRGB reaches about 110
    double tone = 0;   ///< 0 is black, 100 white

    static Hct fromColor(const QColor& color);

    /// The opaque sRGB colour of this hue and tone, with as much of the chroma as sRGB can show.
    QColor toColor() const;
};

/// All tones of one hue and chroma.
struct TonalPalette {
    double hue = 0;
    double chroma = 0;

    QColor tone(double value) const { return Hct{hue, chroma, value}.toColor(); }
};

/// Turns the hue of `color` half the way towards that of `towards`, by 15 degrees at most, so that
/// a foreign colour sits well in a scheme and is still recognised.
QColor harmonize(const QColor& color, const QColor& towards);

} // namespace quarn
