/*
 * Parses a polygon text into outer rings and holes, and counts a point as inside if an outer ring
 * contains it and no hole does. Both sets are IndexedRings, in which a ring and its box share one
 * index that the tree hands back. A query therefore goes from the tree to the box and only then to
 * the costlier walk around the ring.
 */
#include "app/geo/region.h"

#include "core/log.h"

#include <QStringList>

namespace quarn {
namespace {

/// The even-odd rule, with a ray towards the east.
bool ringContains(const Ring& ring, LatLng point) {
    bool inside = false;
    // Needs a ring with at least one corner, which the IndexedRings constructor ensures.
    LatLng previous = ring.back();
    for (const LatLng corner : ring) {
        // Only edges whose ends lie on different sides of the point's latitude count. A corner at
        // exactly that latitude is treated as not above it, so a ray through a corner is not
        // counted once too often. Level edges never pass, which keeps the divisor below from being
        // zero.
        if ((point.latitude < corner.latitude) != (point.latitude < previous.latitude)) {
            // For an edge from latitude 0, longitude 0 to latitude 2, longitude 4 and a point at
            // latitude 1, this gives longitude 2.
            const double crossing = (previous.longitude - corner.longitude) *
                                        (point.latitude - corner.latitude) /
                                        (previous.latitude - corner.latitude) +
                                    corner.longitude;
            inside ^= point.longitude < crossing;
        }
        previous = corner;
    }
    return inside;
}

void addCorner(Ring& ring, const QString& line) {
    const QStringList parts = line.split(' ');
    if (parts.size() != 2)
        return;
    bool hasLongitude = false;
    bool hasLatitude = false;
    const LatLng corner{parts[1].toDouble(&hasLatitude), parts[0].toDouble(&hasLongitude)};
    if (hasLatitude && hasLongitude)
        ring.push_back(corner);
    else
        logDebug("Warning: Could not parse coordinate line: " + line);
}

} // namespace

Region Region::parse(const QString& text) {
    std::vector<Ring> outer;
    std::vector<Ring> holes;
    // Points into one of the two vectors. They grow only while it is null, so a reallocation
    // cannot leave it dangling.
    Ring* open = nullptr;
    for (const QString& raw : text.split('\n')) {
        const QString line = raw.simplified();
        if (line.isEmpty() || line.compare("polygon", Qt::CaseInsensitive) == 0)
            continue;
        if (line.compare("END", Qt::CaseInsensitive) == 0)
            open = nullptr;
        else if (open)
            addCorner(*open, line);
        else
            open = &(line.startsWith('!') ? holes : outer).emplace_back();
    }
    Region region;
    region.m_outer = IndexedRings(std::move(outer));
    region.m_holes = IndexedRings(std::move(holes));
    return region;
}

bool Region::contains(LatLng point) const {
    return m_outer.anyContains(point) && !m_holes.anyContains(point);
}

Region::IndexedRings::IndexedRings(std::vector<Ring> given) : rings(std::move(given)) {
    // Comes before the boxes are made, so that the indices of rings, boxes and tree agree.
    std::erase(rings, Ring());
    for (const Ring& ring : rings) {
        Bounds& box = bounds.emplace_back();
        for (const LatLng corner : ring)
            box.include(corner);
    }
    tree = QuadTree(bounds);
}

bool Region::IndexedRings::anyContains(LatLng point) const {
    return std::ranges::any_of(tree.query(point), [&](size_t index) {
        return bounds[index].contains(point) && ringContains(rings[index], point);
    });
}

} // namespace quarn
