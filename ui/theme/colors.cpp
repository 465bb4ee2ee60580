/*
 * Blends colours, measures their contrast and picks inks that read. Both blends go through one
 * weighted sum. The three functions that secure legibility differ in what they may change: one
 * chooses between given inks, one moves the tone of a colour, and one raises its opacity. They
 * blend an ink onto its ground before measuring it, because the contrast formula ignores alpha.
 * The search for a tone keeps its results in a cache per thread.
 */
#include "ui/theme/colors.h"

#include "ui/theme/hct.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

namespace quarn {
namespace {

/// The sum of two colours, each counting with its own alpha times its weight.
QColor weightedSum(const QColor& one, double oneWeight, const QColor& other, double otherWeight) {
    const double first = one.alphaF() * oneWeight;
    const double second = other.alphaF() * otherWeight;
    const double alpha = first + second;
    if (alpha <= 0)
        return Colors::transparent;
    // Dividing by the summed alpha keeps a transparent colour from staining the result: opaque red
    // mixed halfway with transparent stays pure red at alpha 128, instead of turning darker.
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
    // The background counts only for what the foreground leaves uncovered, so the result on an
    // opaque ground is opaque.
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
    // The larger of the ratio and its inverse makes the order of the arguments irrelevant.
    return std::max(ratio, 1 / ratio);
}

double contrastNeeded(double pixelSize, int weight) {
    const bool large = pixelSize >= 24 || (pixelSize >= 18.66 && weight >= QFont::Bold);
    return large ? kLargeTextContrast : kTextContrast;
}

bool isDarkColor(const QColor& color) {
    return contrastRatio(color, Colors::white) >= kTextContrast;
}

QColor readableOn(const QColor& background, const QColor& dark, const QColor& light,
                  double minimum) {
    // The light ink goes first and wins wherever it reaches the minimum, even if the dark one
    // would contrast more.
    for (const QColor& ink : {light, dark}) {
        if (contrastRatio(alphaBlend(ink, background), background) >= minimum)
            return ink;
    }
    // Black reads at 4.58 or more on whatever white does not.
    return contrastRatio(alphaBlend(light, background), background) >
                   contrastRatio(Colors::black, background)
               ? light
               : Colors::black;
}

QColor legibleOn(const QColor& color, const QColor& background, double minimum) {
    const QColor seen = alphaBlend(color, background);
    if (contrastRatio(seen, background) >= minimum)
        return color;
    // The tone that reads lies between the colour's own and black or white; contrast grows
    // steadily on the way there, so halving the interval finds it.
    // Each build asks again for the same few pairs, and the search converts twelve tones.
    using Key = std::tuple<quint64, quint64, double>;
    // One map per thread needs no lock. The key holds the blended colour, so inks that look alike
    // on this ground share an entry.
    thread_local std::map<Key, QColor> found;
    const Key key{seen.rgba64(), background.rgba64(), minimum};
    if (const auto known = found.find(key); known != found.end())
        return known->second;
    constexpr size_t kMostPairs = 512;
    // Dropping everything bounds the memory and costs no more than repeated searches.
    if (found.size() >= kMostPairs)
        found.clear();
    const bool darker =
        contrastRatio(Colors::black, background) >= contrastRatio(Colors::white, background);
    Hct shade = Hct::fromColor(seen);
    double near = shade.tone;
    double far = darker ? 0 : 100;
    // Twelve halvings narrow even the full 100 tones to about 0.02. From 60 towards 0 the first
    // try is 30; if that reads, the next is 45, otherwise 15.
    for (int step = 0; step < 12; ++step) {
        shade.tone = (near + far) / 2;
        (contrastRatio(shade.toColor(), background) >= minimum ? far : near) = shade.tone;
    }
    // The far end has passed the test, or is still plain black or white if nothing nearer did; the
    // near end has failed.
    shade.tone = far;
    return found[key] = shade.toColor();
}

double readableOpacity(const QColor& ink, const QColor& background, double opacity,
                       double minimum) {
    const auto reads = [&](double share) {
        return contrastRatio(alphaBlend(withOpacity(ink, share), background), background) >=
               minimum + kBlendMargin;
    };
    if (reads(opacity))
        return opacity;
    // Even the full ink falls short, so full opacity is the best it can do.
    if (!reads(1))
        return 1;
    double least = opacity;
    double enough = 1;
    // The upper bound reads and the lower one does not, so returning the upper one keeps the
    // promise. The gap left is little more than one alpha step of 1/255.
    while (enough - least > 0.005) {
        const double middle = (least + enough) / 2;
        (reads(middle) ? enough : least) = middle;
    }
    return enough;
}

} // namespace quarn
