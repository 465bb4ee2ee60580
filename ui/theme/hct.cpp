/*
 * Converts sRGB colours to hue, chroma and tone and back. The way in is a straight calculation
 * through linear light, XYZ and cone responses. The way back has to search: tone fixes the
 * luminance, but the appearance model wants its own lightness, so an inner loop adjusts that until
 * the luminance fits, and an outer one lowers the chroma until sRGB can show the colour. Both
 * directions share one model, whose constants are computed once.
 */
#include "ui/theme/hct.h"

#include "ui/theme/colors.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <optional>

namespace quarn {
namespace {

using Vector = std::array<double, 3>;
using Matrix = std::array<Vector, 3>;

constexpr double radiansPerDegree = std::numbers::pi / 180;

constexpr Vector operator*(const Matrix& m, const Vector& v) {
    Vector product{};
    for (size_t row = 0; row < 3; ++row)
        product[row] = m[row][0] * v[0] + m[row][1] * v[1] + m[row][2] * v[2];
    return product;
}

constexpr Matrix inverse(const Matrix& m) {
    // Taking the indices cyclically builds the sign into the cofactor, so no alternating signs are
    // applied afterwards.
    const auto cofactor = [&m](size_t row, size_t column) {
        const size_t r1 = (row + 1) % 3, r2 = (row + 2) % 3;
        const size_t c1 = (column + 1) % 3, c2 = (column + 2) % 3;
        return m[r1][c1] * m[r2][c2] - m[r1][c2] * m[r2][c1];
    };
    const double determinant =
        m[0][0] * cofactor(0, 0) + m[0][1] * cofactor(0, 1) + m[0][2] * cofactor(0, 2);
    Matrix result{};
    for (size_t row = 0; row < 3; ++row) {
        // Row and column are swapped on writing, since the inverse is the transposed cofactor
        // matrix over the determinant.
        for (size_t column = 0; column < 3; ++column)
            result[column][row] = cofactor(row, column) / determinant;
    }
    return result;
}

// Linear sRGB (0 to 1) to CIE XYZ (0 to 100, D65), and XYZ to the cone responses of CAM16.
constexpr Matrix rgbToXyz{{{41.24, 35.76, 18.05}, {21.26, 71.52, 7.22}, {1.93, 11.92, 95.05}}};
constexpr Matrix xyzToCones{{{0.401288, 0.650173, -0.051461},
                             {-0.250268, 1.204414, 0.045854},
                             {-0.002079, 0.048952, 0.953127}}};
// Adapted cone responses to the achromatic signal and the two opponent signals a and b.
constexpr Matrix conesToSignals{
    {{2, 1, 0.05}, {1, -12.0 / 11, 1.0 / 11}, {1.0 / 9, 1.0 / 9, -2.0 / 9}}};
// Computed from the forward matrices at compile time, so a change to one of those carries over to
// the way back.
constexpr Matrix xyzToRgb = inverse(rgbToXyz);
constexpr Matrix conesToXyz = inverse(xyzToCones);
constexpr Matrix signalsToCones = inverse(conesToSignals);

// The slope of the straight part of L* near black, about 903.3. It meets the cubic part at tone 8,
// where both give a luminance of about 0.89 out of 100.
constexpr double labKappa = 24389.0 / 27;

double luminanceOfTone(double tone) {
    return 100 * (tone > 8 ? std::pow((tone + 16) / 116, 3) : tone / labKappa);
}

double toneOfLuminance(double luminance) {
    const double share = luminance / 100;
    return share * labKappa > 8 ? 116 * std::cbrt(share) - 16 : share * labKappa;
}

// Rounding down, unlike a plain remainder, also brings negative angles into range: -30 becomes
// 330.
double wrapDegrees(double degrees) {
    return degrees - 360 * std::floor(degrees / 360);
}

/// CAM16 under the viewing conditions of sRGB: 200 lux, a mid-grey background, average surround.
class AppearanceModel {
public:
    AppearanceModel() {
        const double background = luminanceOfTone(50) / 100;
        const double adapting = 200 / std::numbers::pi * background;
        const double k4 = std::pow(1 / (5 * adapting + 1), 4);
        m_luminanceLevel = k4 * adapting + 0.1 * (1 - k4) * (1 - k4) * std::cbrt(5 * adapting);
        m_induction = 0.725 / std::pow(background, 0.2);
        m_lightnessExponent = 0.69 * (1.48 + std::sqrt(background));
        m_chromaScale = std::pow(1.64 - std::pow(0.29, background), 0.73);

        const double degree = 1 - std::exp((-adapting - 42) / 92) / 3.6;
        const Vector white = xyzToCones * (rgbToXyz * Vector{1, 1, 1});
        for (size_t i = 0; i < 3; ++i)
            m_gain[i] = degree * 100 / white[i] + 1 - degree;
        // Has to come last, since adapt() reads the luminance level and the gains set above.
        m_whiteSignal = (conesToSignals * adapt(white))[0];
    }

    Hct toHct(const Vector& xyz) const {
        const Vector cones = adapt(xyzToCones * xyz);
        const auto [achromatic, a, b] = conesToSignals * cones;
        const double angle = std::atan2(b, a);
        const double lightness = std::pow(achromatic / m_whiteSignal, m_lightnessExponent);
        // The 0.305 stands for the 0.1 that CAM16 adds to each cone response and adapt() leaves
        // out: 0.1 * (1 + 1 + 1.05). It also keeps black from dividing by zero, so black gets
        // chroma 0.
        const double t =
            hueWeight(angle) * std::hypot(a, b) / (cones[0] + cones[1] + 1.05 * cones[2] + 0.305);
        // Tone comes from the luminance and not from the model's lightness, which serves only to
        // scale the chroma.
        return {.hue = wrapDegrees(angle / radiansPerDegree),
                .chroma = std::pow(t, 0.9) * m_chromaScale * std::sqrt(lightness),
                .tone = toneOfLuminance(xyz[1])};
    }

    /// `lightness` is the model's J, from 0 to 1.
    Vector toXyz(double lightness, double chroma, double hue) const {
        // Undoes toHct() step by step. The lightness must be above 0, as it is divided by.
        const double angle = hue * radiansPerDegree;
        const double cosine = std::cos(angle), sine = std::sin(angle);
        const double t = std::pow(chroma / std::sqrt(lightness) / m_chromaScale, 1 / 0.9);
        const double achromatic = m_whiteSignal * std::pow(lightness, 1 / m_lightnessExponent);
        // The chroma formula solved for the distance from grey, with the cone responses written in
        // terms of the three signals.
        const double radius = 23 * (achromatic + 0.305) * t /
                              (23 * hueWeight(angle) + 11 * t * cosine + 108 * t * sine);
        return conesToXyz *
               unadapt(signalsToCones * Vector{achromatic, radius * cosine, radius * sine});
    }

private:
    double hueWeight(double angle) const {
        return 50000.0 / 13 * m_induction * (std::cos(angle + 2) + 3.8) / 4;
    }

    Vector adapt(Vector cones) const {
        // The power needs a positive base, so the sign is set aside and put back. The response
        // levels off below 400 however strong the light.
        for (size_t i = 0; i < 3; ++i) {
            const double x =
                std::pow(m_luminanceLevel * m_gain[i] * std::abs(cones[i]) / 100, 0.42);
            cones[i] = std::copysign(400 * x / (x + 27.13), cones[i]);
        }
        return cones;
    }

    Vector unadapt(Vector cones) const {
        // A response beyond 400 has no origin: the power of a negative number gives NaN, which
        // solve() rejects.
        for (size_t i = 0; i < 3; ++i) {
            const double x = 27.13 * std::abs(cones[i]) / (400 - std::abs(cones[i]));
            cones[i] =
                std::copysign(100 * std::pow(x, 1 / 0.42) / m_luminanceLevel / m_gain[i], cones[i]);
        }
        return cones;
    }

    Vector m_gain{};
    double m_luminanceLevel = 0;
    double m_induction = 0;
    double m_lightnessExponent = 0;
    double m_chromaScale = 0;
    double m_whiteSignal = 0;
};

const AppearanceModel& model() {
    static const AppearanceModel instance;
    return instance;
}

/// The linear sRGB colour with exactly these properties, if there is one.
std::optional<Vector> solve(double hue, double chroma, double luminance) {
    // Luminance grows about with the square of J, so this correction settles in a few rounds.
    double lightness = std::sqrt(luminance / 100);
    for (int round = 0; round < 16; ++round) {
        const Vector xyz = model().toXyz(lightness, chroma, hue);
        // Written as a negation so that NaN, which fails every comparison, is caught too.
        if (!(xyz[1] > 0))
            return std::nullopt;
        if (std::abs(xyz[1] / luminance - 1) < 1e-4) {
            const Vector rgb = xyzToRgb * xyz;
            // The slack allows for the tolerance in luminance; encode() clamps what sticks out.
            const auto shows = [](double channel) { return channel > -1e-4 && channel < 1.0001; };
            return std::ranges::all_of(rgb, shows) ? std::optional(rgb) : std::nullopt;
        }
        // If the luminance came out as 5 where 20 is wanted, the lightness doubles.
        lightness *= std::sqrt(luminance / xyz[1]);
    }
    // No convergence gives the same answer as a colour outside sRGB, and toColor() treats both as
    // too much chroma.
    return std::nullopt;
}

QColor encode(const Vector& linear) {
    const auto channel = [](double value) {
        value = std::clamp(value, 0.0, 1.0);
        return qRound(
            255 * (value <= 0.0031308 ? 12.92 * value : 1.055 * std::pow(value, 1 / 2.4) - 0.055));
    };
    return {channel(linear[0]), channel(linear[1]), channel(linear[2])};
}

} // namespace

Hct Hct::fromColor(const QColor& color) {
    return model().toHct(rgbToXyz * Vector{linearChannel(color.redF()),
                                           linearChannel(color.greenF()),
                                           linearChannel(color.blueF())});
}

QColor Hct::toColor() const {
    const double luminance = luminanceOfTone(std::clamp(tone, 0.0, 100.0));
    // Equal linear channels give a grey of exactly this luminance, the fallback if no chroma can
    // be shown.
    Vector best{luminance / 100, luminance / 100, luminance / 100};
    // Besides saving work, this keeps a luminance of 0 out of solve(), which divides by it.
    if (chroma < 0.01 || tone < 0.01 || tone > 99.99)
        return encode(best);
    if (const auto exact = solve(hue, chroma, luminance))
        return encode(*exact);

    // The lower bound can be shown and the upper one cannot. Hue and luminance stay fixed, so only
    // colourfulness is given up; a chroma of 110 takes 14 halvings.
    for (double shown = 0, tooMuch = chroma; tooMuch - shown > 0.01;) {
        const double middle = (shown + tooMuch) / 2;
        if (const auto found = solve(hue, middle, luminance)) {
            best = *found;
            shown = middle;
        } else {
            tooMuch = middle;
        }
    }
    return encode(best);
}

QColor harmonize(const QColor& color, const QColor& towards) {
    Hct shifted = Hct::fromColor(color);
    // Shifting by 180 around the wrap gives the shorter way round with its sign: from 350 to 10
    // the sum is -160, wraps to 200 and leaves 20. Half of that turns the hue by 10, to 0.
    const double difference = wrapDegrees(Hct::fromColor(towards).hue - shifted.hue + 180) - 180;
    shifted.hue = wrapDegrees(shifted.hue + std::clamp(difference / 2, -15.0, 15.0));
    return shifted.toColor();
}

} // namespace quarn
