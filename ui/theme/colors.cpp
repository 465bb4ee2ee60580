#include "ui/theme/colors.h"

#include <algorithm>
#include <cmath>

namespace quarn {
namespace {

/// The sum of two colours, each counting with its own alpha times its weight.
QColor weightedSum(const QColor& one, double oneWeight, const QColor& other, double otherWeight) {
    const double first = one.alphaF() * oneWeight;
    const double second = other.alphaF() * otherWeight;
    const double alpha = first + second;
    if (alpha <= 0)
        return Colors::transparent;
    const auto channel = [&](int a, int b) { return qRound((a * first + b * second) / alpha); };
    return {channel(one.red(), other.red()), channel(one.green(), other.green()),
            channel(one.blue(), other.blue()), qRound(alpha * 255)};
}

} // namespace

QColor withOpacity(QColor color, double opacity) {
    return withAlpha(color, qRound(opacity * 255));
}

QColor withAlpha(QColor color, int alpha) {
    color.setAlpha(std::clamp(alpha, 0, 255));
    return color;
}

QColor alphaBlend(const QColor& foreground, const QColor& background) {
    return weightedSum(foreground, 1, background, 1 - foreground.alphaF());
}

QColor mix(const QColor& from, const QColor& to, double share) {
    share = std::clamp(share, 0.0, 1.0);
    return weightedSum(from, 1 - share, to, share);
}

double linearChannel(double encoded) {
    return encoded <= 0.04045 ? encoded / 12.92 : std::pow((encoded + 0.055) / 1.055, 2.4);
}

double relativeLuminance(const QColor& color) {
    return 0.2126 * linearChannel(color.redF()) + 0.7152 * linearChannel(color.greenF()) +
           0.0722 * linearChannel(color.blueF());
}

double contrastRatio(const QColor& one, const QColor& other) {
    const double ratio = (relativeLuminance(one) + 0.05) / (relativeLuminance(other) + 0.05);
    return std::max(ratio, 1 / ratio);
}

bool isDarkColor(const QColor& color) {
    return relativeLuminance(color) < 0.337;
}

QColor readableOn(const QColor& background) {
    return isDarkColor(background) ? Colors::white : Colors::black;
}

} // namespace quarn
