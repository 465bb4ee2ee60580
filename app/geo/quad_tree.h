#pragma once

#include "app/geo/position.h"

#include <limits>
#include <vector>

namespace quarn {

/// A closed box of positions. A new one contains nothing.
struct Bounds {
    static constexpr double kFar = std::numeric_limits<double>::infinity();

    LatLng min{kFar, kFar};
    LatLng max{-kFar, -kFar};

    void include(LatLng point);
    bool contains(LatLng point) const;
    bool contains(const Bounds& other) const { return contains(other.min) && contains(other.max); }
};

/// Narrows a list of boxes down to the few that may contain a point.
class QuadTree {
public:
    QuadTree() = default;
    explicit QuadTree(std::vector<Bounds> boxes);

    /// Positions in the list of boxes, from the root downwards.
    std::vector<size_t> query(LatLng point) const;

private:
    struct QuadNode {
        Bounds bounds;
        std::vector<size_t> indices;
        /// None or four.
        std::vector<QuadNode> children;
    };

    void insert(QuadNode& node, size_t index, int depth);
    void subdivide(QuadNode& node, int depth);

    std::vector<Bounds> m_boxes;
    QuadNode m_root;
};

} // namespace quarn
