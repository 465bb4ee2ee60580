#pragma once

#include "ui/tree/node.h"

#include <QColor>

#include <chrono>

namespace quarn {

struct WaveLayer {
    QColor color;
    std::chrono::milliseconds period{6000};
    /// Where the wave lies, as a share of the header's height from the top.
    double level = 0.7;
};

/// A block of colour, as wide as there is room, with waves rolling over its lower part.
struct WaveHeader {
    double height = 200;
    QColor color;
    /// From back to front; each is filled down to the bottom edge.
    std::vector<WaveLayer> layers;
    /// The number of crests across the width.
    double frequency = 1.6;
    /// In degrees, by which each layer is ahead of the one behind it.
    double phase = 10;

    Element build(Context& context) const;
};

} // namespace quarn
