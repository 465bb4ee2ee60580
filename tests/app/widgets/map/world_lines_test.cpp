/*
 * Passes a series of line lists to one object and compares each answer with a projection made
 * afresh. The object lives through the whole series, so each build meets what the ones before left
 * behind, and their order is part of the test.
 */
#include "app/widgets/map/map_painting.h"

#include <gmock/gmock.h>

namespace quarn {
namespace {

QPolygonF worldOf(const QList<LatLng>& points) {
    QPolygonF world;
    for (const LatLng& point : points)
        world.append(toMercator(point));
    return world;
}

MapLine line(QList<LatLng> points) {
    return {.points = std::move(points)};
}

// What is kept from the lines before must never stand in for a point that has changed.
TEST(WorldLines, AreWhatProjectingEveryPointGives) {
    const QList<LatLng> route{{47.07, 15.44}, {47.10, 15.40}, {47.20, 15.30}, {47.38, 15.09}};
    QList<LatLng> eastwards = route;
    // The latitude and the number of points stay the same, so only a comparison of longitudes can
    // notice this change.
    eastwards[1].longitude += 0.01;
    // The second and third builds are equally long and differ only in their last point, so a check
    // by length would miss it.
    const std::vector<std::pair<const char*, std::vector<MapLine>>> builds{
        {"first", {line(route)}},
        {"a fix more", {line(route + QList<LatLng>{{47.39, 15.08}})}},
        {"the car moved on", {line(route + QList<LatLng>{{47.40, 15.07}})}},
        {"the start moved", {line(QList<LatLng>{{46.0, 14.0}} + route.mid(1))}},
        {"a point moved east", {line(eastwards)}},
        {"shorter", {line(route.first(2))}},
        {"a second line", {line(route.first(2)), line(route.mid(2))}},
        {"the lines swapped", {line(route.mid(2)), line(route.first(2))}},
        {"none", {}},
        {"again", {line(route)}},
    };
    WorldLines known;
    for (const auto& [what, lines] : builds) {
        const std::vector<QPolygonF> world = known.of(lines);
        // Stops here, as the loop would otherwise index past a result that is too short.
        ASSERT_EQ(world.size(), lines.size()) << what;
        for (size_t index = 0; index < lines.size(); ++index)
            EXPECT_EQ(world[index], worldOf(lines[index].points)) << what << ", line " << index;
    }
}

} // namespace
} // namespace quarn
