/*
 * Checks the map camera by projecting known places to points of an 800 by 400 view, whose centre
 * is (400, 200).
 */
#include "app/widgets/map/map_camera.h"

namespace quarn {
namespace {

constexpr LatLng kVienna{48.2082, 16.3738};
constexpr LatLng kGraz{47.0667, 15.45};
constexpr QSizeF kView(800, 400);

QPoint onScreen(const MapCamera& camera, LatLng position) {
    return camera.toView(kView).map(toMercator(position)).toPoint();
}

TEST(MapCamera, ProjectsOntoTheUsualTilesAndTurnsClockwise) {
    // At zoom 13 the world is 8192 tiles wide. Vienna's longitude gives (16.3738 + 180) / 360 *
    // 8192, about 4468.6, and the cut to int leaves 4468.
    const QPointF tile = toMercator(kVienna) * (1 << 13);
    EXPECT_EQ(QPoint(int(tile.x()), int(tile.y())), QPoint(4468, 2840));

    const QPoint north = onScreen({kVienna, 13, 90}, {48.22, kVienna.longitude});
    EXPECT_GT(north.x(), 400);
    EXPECT_EQ(north.y(), 200);
}

TEST(MapCamera, FitsARouteAndKeepsWhatIsUnderThePointer) {
    MapCamera camera = MapCamera::fitting({kVienna, kGraz}, kView);
    EXPECT_EQ(onScreen(camera, kVienna).y(), 30);
    EXPECT_EQ(onScreen(camera, kGraz).y(), 370);
    // A single place has no extent to fit, so the zoom ends at 18.
    EXPECT_EQ(MapCamera::fitting({kGraz}, kView).zoom, 18);

    camera.rotation = 30;
    const QPoint graz = onScreen(camera, kGraz);
    // The shift is meant in the view's pixels, so the camera's rotation must not turn it.
    EXPECT_EQ(onScreen(camera.panned({25, -10}), kGraz), graz + QPoint(25, -10));
    EXPECT_EQ(onScreen(camera.zoomed(2, camera.toView(kView).map(toMercator(kGraz)), kView), kGraz),
              graz);
}

} // namespace
} // namespace quarn
