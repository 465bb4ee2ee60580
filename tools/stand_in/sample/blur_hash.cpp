/*
 * Condenses a picture into a short text from which a blurred version can be drawn. `components`
 * weighs the pixels, in linear light, with cosine waves; `blurHash` then writes the grid size, the
 * strength of the largest detail, the mean colour and the details as digits in base 83. With 4 × 3
 * components that makes 1 + 1 + 4 + 11 × 2 = 28 characters.
 */
#include "tools/stand_in/sample/blur_hash.h"

#include <QImage>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <span>
#include <vector>

namespace quarn::stand_in {
namespace {

constexpr int columns = 4;
constexpr int rows = 3;

/// Red, green and blue in linear light.
using Light = std::array<double, 3>;

double toLinear(double value) {
    return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
}

int toByte(double linear) {
    const double value =
        linear <= 0.0031308 ? linear * 12.92 : 1.055 * std::pow(linear, 1 / 2.4) - 0.055;
    return std::clamp(int(std::lround(value * 255)), 0, 255);
}

Light lightOf(const QColor& color) {
    // Blends with white before the conversion to linear light: black at half opacity becomes 0.5
    // and then about 0.214.
    const auto overWhite = [&](double channel) {
        return toLinear(std::lerp(1.0, channel, double(color.alphaF())));
    };
    return {overWhite(color.redF()), overWhite(color.greenF()), overWhite(color.blueF())};
}

/// The cosine transform of the picture, row by row; the first component is the mean colour.
std::vector<Light> components(const QImage& image) {
    std::vector<Light> sums(columns * rows);
    const double pixels = image.width() * image.height();
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const Light light = lightOf(image.pixelColor(x, y));
            for (int index = 0; index < columns * rows; ++index) {
                const int column = index % columns;
                const int row = index / columns;
                // `pixels` is a double, so the division does not truncate to zero.
                const double weight =
                    (index == 0 ? 1 : 2) / pixels *
                    std::cos(std::numbers::pi * column * (x + 0.5) / image.width()) *
                    std::cos(std::numbers::pi * row * (y + 0.5) / image.height());
                for (int channel = 0; channel < 3; ++channel)
                    sums[index][channel] += weight * light[channel];
            }
        }
    }
    return sums;
}

QString base83(int value, int length) {
    constexpr char digits[] =
        "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz#$%*+,-.:;=?@[]^_{|}~";
    QString text;
    // Pads with "0" to the fixed length, since the fields are told apart by position; 21 in one
    // digit is "L".
    for (; text.size() < length; value /= 83)
        text.prepend(QLatin1Char(digits[value % 83]));
    return text;
}

int quantize(const Light& component, double largest) {
    int packed = 0;
    for (const double value : component) {
        // The signed root gives small values finer steps. A root of -1 becomes 0, 0 becomes 9 and
        // 1 becomes 18, so three channels stay below 19³ = 6859 and fit two digits (83² = 6889).
        const double root = std::copysign(std::sqrt(std::abs(value / largest)), value);
        packed = packed * 19 + std::clamp(int(root * 9 + 9.5), 0, 18);
    }
    return packed;
}

} // namespace

QString blurHash(const QImage& image) {
    const std::vector<Light> all = components(image);
    const Light& mean = all.front();
    const auto details = std::span(all).subspan(1);

    double largest = 0;
    for (const Light& detail : details)
        largest =
            std::max({largest, std::abs(detail[0]), std::abs(detail[1]), std::abs(detail[2])});
    // A largest detail of 0.25 gives step 41, which stands for 42 / 166, about 0.253. The added 1
    // keeps the divisor in `quantize` above zero for a picture of one colour.
    const int largestStep = std::clamp(int(largest * 166 - 0.5), 0, 82);

    QString hash = base83(columns - 1 + (rows - 1) * 9, 1) + base83(largestStep, 1) +
                   base83(toByte(mean[0]) << 16 | toByte(mean[1]) << 8 | toByte(mean[2]), 4);
    for (const Light& detail : details)
        hash += base83(quantize(detail, (largestStep + 1) / 166.0), 2);
    return hash;
}

} // namespace quarn::stand_in
