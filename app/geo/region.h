#pragma once

#include "app/geo/quad_tree.h"

#include <QString>

namespace quarn {

/// The corners of a closed outline; the last is joined to the first.
using Ring = std::vector<LatLng>;

/// An area made of outer rings and holes.
class Region {
public:
    /// Reads the polygon format: per ring a name line (a hole's begins with "!"), lines of
    /// "longitude latitude", and "END". Lines that it cannot read are skipped.
    static Region parse(const QString& text);

    bool contains(LatLng point) const;
    const std::vector<Ring>& outerRings() const { return m_outer.rings; }

private:
    struct IndexedRings {
        IndexedRings() = default;
        explicit IndexedRings(std::vector<Ring> given);

        bool anyContains(LatLng point) const;

        std::vector<Ring> rings;
        std::vector<Bounds> bounds;
        QuadTree tree;
    };

    IndexedRings m_outer;
    IndexedRings m_holes;
};

} // namespace quarn
