#pragma once

#include "ui/layout/flex.h"

namespace quarn {

/// Where the free space of a line goes: before its first child, and between each two.
struct Distribution {
    double leading = 0;
    double between = 0;
};

inline Distribution distribute(Main main, double free, size_t children) {
    const auto count = double(children);
    if (free <= 0 || children == 0)
        return {};
    switch (main) {
    case Main::start: return {};
    case Main::center: return {free / 2};
    case Main::end: return {free};
    case Main::spaceBetween: return {0, children > 1 ? free / (count - 1) : 0};
    case Main::spaceAround: return {free / count / 2, free / count};
    case Main::spaceEvenly: return {free / (count + 1), free / (count + 1)};
    }
    return {};
}

inline double crossOffset(Cross cross, double free) {
    return cross == Cross::center ? free / 2 : cross == Cross::end ? free : 0;
}

} // namespace quarn
