/*
 * Turns a short text into a small blurred picture. The text is read as base 83 numbers: first the
 * wave counts, then the strongest amplitude, the average colour and one colour per further wave.
 * Each pixel is the sum of those colours, weighted by cosines looked up in two tables. The sum is
 * made in linear light, and only the result is converted to sRGB.
 */
#include "ui/pictures/blur_hash.h"

#include "ui/theme/colors.h"

#include <QVector3D>

#include <cmath>
#include <numbers>

namespace quarn {
namespace {

constexpr QStringView kDigits =
    u"0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz#$%*+,-.:;=?@[]^_{|}~";

// Needs digits from `kDigits`, since `indexOf` gives -1 for others; `decodeBlurHash` checks that
// first. "10" gives 83, and four digits still fit an int.
int numberOf(QStringView digits) {
    int number = 0;
    for (const QChar digit : digits)
        number = number * int(kDigits.size()) + int(kDigits.indexOf(digit));
    return number;
}

int encodedChannel(double linear) {
    // A sum of waves can overshoot the range at either end.
    linear = std::clamp(linear, 0.0, 1.0);
    const double encoded =
        linear <= 0.0031308 ? linear * 12.92 : 1.055 * std::pow(linear, 1 / 2.4) - 0.055;
    return qRound(encoded * 255);
}

QVector3D averageColor(QRgb rgb) {
    const auto linear = [](int channel) { return float(linearChannel(channel / 255.0)); };
    return {linear(qRed(rgb)), linear(qGreen(rgb)), linear(qBlue(rgb))};
}

/// The three channels are the digits of a number in base 19, with 9 standing for none.
QVector3D waveColor(int number, float strongest) {
    // Digits run from 0 to 18 around 9. The square keeps its sign: 12 gives 1/3 and then 1/9, 6
    // gives -1/9.
    const auto amplitude = [](int digit) {
        const float root = float(digit - 9) / 9;
        return root * std::abs(root);
    };
    return strongest *
           QVector3D(amplitude(number / 361), amplitude(number / 19 % 19), amplitude(number % 19));
}

/// Entry `pixel * waves + wave` is the height of that wave at that pixel.
std::vector<float> cosineTable(int pixels, int waves) {
    std::vector<float> table;
    for (int pixel = 0; pixel < pixels; ++pixel)
        for (int wave = 0; wave < waves; ++wave)
            table.push_back(float(std::cos(std::numbers::pi * pixel * wave / pixels)));
    return table;
}

} // namespace

QImage decodeBlurHash(QStringView hash, QSize size) {
    const auto isDigit = [](QChar digit) { return kDigits.contains(digit); };
    if (hash.isEmpty() || !std::all_of(hash.begin(), hash.end(), isDigit))
        return {};
    // One digit holds both counts: "L" is 21, so 21 % 9 + 1 = 4 columns and 21 / 9 + 1 = 3 rows,
    // which calls for 4 + 2 * 12 = 28 characters. The length check also keeps the slices below
    // within the text.
    const int columns = numberOf(hash.first(1)) % 9 + 1;
    const int rows = numberOf(hash.first(1)) / 9 + 1;
    if (hash.size() != 4 + 2 * columns * rows)
        return {};

    const float strongest = float(numberOf(hash.sliced(1, 1)) + 1) / 166;
    std::vector colors{averageColor(QRgb(numberOf(hash.sliced(2, 4))))};
    for (qsizetype at = 6; at < hash.size(); at += 2)
        colors.push_back(waveColor(numberOf(hash.sliced(at, 2)), strongest));

    const std::vector<float> across = cosineTable(size.width(), columns);
    const std::vector<float> down = cosineTable(size.height(), rows);
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < size.width(); ++x) {
            QVector3D sum;
            // Entry 0 is the average colour: both its cosines are 1 everywhere.
            for (int i = 0; i < columns * rows; ++i)
                sum += colors[i] * across[x * columns + i % columns] * down[y * rows + i / columns];
            line[x] =
                qRgb(encodedChannel(sum.x()), encodedChannel(sum.y()), encodedChannel(sum.z()));
        }
    }
    return image;
}

} // namespace quarn
