/*
 * Blurs in two passes with one row of weights. Each pass works along the lines and swaps rows with
 * columns, so the second covers the other direction and turns the picture upright again.
 */
#include "ui/pictures/blur.h"

#include <array>
#include <cmath>
#include <numeric>

namespace quarn {
namespace {

// Needs a sigma above 0, as it divides by it. Sigma 1 reaches 3 pixels to either side, which makes
// 7 weights.
std::vector<double> bellCurve(double sigma) {
    const int reach = int(std::ceil(3 * sigma));
    std::vector<double> weights;
    for (int distance = -reach; distance <= reach; ++distance)
        weights.push_back(std::exp(-distance * distance / (2 * sigma * sigma)));
    // Weights that add up to 1 leave an even area unchanged and keep the sums within a byte.
    const double sum = std::reduce(weights.begin(), weights.end());
    for (double& weight : weights)
        weight /= sum;
    return weights;
}

/// Blurs along the lines and writes them as columns, so that a second pass does the rest.
QImage blurredAndTransposed(const QImage& image, const std::vector<double>& weights) {
    const int reach = int(weights.size() / 2);
    QImage result(image.size().transposed(), image.format());
    for (int y = 0; y < image.height(); ++y) {
        const uchar* line = image.constScanLine(y);
        for (int x = 0; x < image.width(); ++x) {
            std::array<double, 4> sums{};
            for (int distance = -reach; distance <= reach; ++distance) {
                // Beyond the edge the outermost pixel is repeated, so that the border does not
                // darken.
                const uchar* pixel = line + 4 * std::clamp(x + distance, 0, image.width() - 1);
                for (int channel = 0; channel < 4; ++channel)
                    sums[channel] += weights[distance + reach] * pixel[channel];
            }
            std::ranges::transform(sums, result.scanLine(x) + 4 * y,
                                   [](double sum) { return uchar(qRound(sum)); });
        }
    }
    return result;
}

} // namespace

QImage blurred(const QImage& image, double sigma) {
    const std::vector<double> weights = bellCurve(sigma);
    // The loops rely on four bytes to a pixel. Premultiplied, transparent pixels do not bleed
    // their colour into their neighbours.
    const QImage source = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    return blurredAndTransposed(blurredAndTransposed(source, weights), weights);
}

} // namespace quarn
