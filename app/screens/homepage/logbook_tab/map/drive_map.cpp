/*
 * Draws the drive map in its small box and on the full page from the same state class. Each build
 * picks the recorder's waypoints or, if there are none, the lines it was given, derives the car's
 * target from the last points, and passes that through the shared SmoothTracking while a drive is
 * live. The glided position then sets the camera, the end of the line and the arrow, whereas
 * markers and route fitting use the real points. Two animations drive rebuilds: one for the
 * opening of the full page, one for the glide.
 */
#include "app/screens/homepage/logbook_tab/map/drive_map.h"

#include "app/models/records/profile.h"
#include "app/navigator/store_access.h"
#include "app/provider/api_provider.h"
#include "app/provider/logbook_tracking_provider.h"
#include "app/screens/homepage/logbook_tab/map/map_motion.h"
#include "app/screens/homepage/logbook_tab/map/map_screen.h"
#include "app/widgets/map/tile_map.h"
#include "ui/kit.h"

namespace quarn {
namespace {

using enum LogbookTrackingState;

constexpr LatLng kVienna{48.2082, 16.3738};
constexpr Curve kEaseInOutQuart{0.77, 0, 0.175, 1};
constexpr double kBoxZoom = 13;

QList<LatLng> positionsOf(const QList<LogbookWaypoint>& waypoints) {
    QList<LatLng> positions;
    for (const LogbookWaypoint& waypoint : waypoints)
        positions.append(waypoint.position);
    return positions;
}

// A direction needs two points; with fewer there is none, and the caller chooses the fallback.
std::optional<double> lastBearing(const QList<LatLng>& points) {
    if (points.size() < 2)
        return {};
    return calculateBearing(points[points.size() - 2], points.back());
}

MapMarker badge(LatLng position, IconData icon, const QColor& color) {
    return {.position = position,
            .anchor = {0.5, 1},
            .child = Box{.color = Colors::white,
                         .radii = kPill,
                         .elevation = 2,
                         .alignment = Alignment::center,
                         .child = Icon{icon, color, 32}}};
}

class DriveMapState : public State<DriveMap> {
    void init() override {
        m_recorder = &storeOf<LogbookTrackingProvider>(*this);
        // Only the full page runs the opening; in the box the animation is never started.
        if (props().fullScreen)
            m_opening.forward();
    }

    Element build() override {
        watch(*m_recorder);
        // The page outlives the inputs that it was opened with, so a recording is read first hand.
        const QList<LogbookWaypoint>& recorded = m_recorder->result().waypoints;
        // This is a copy of the cached lines. The changes below, to colour and last point, must
        // not reach the cache: RouteLines compares both with the next call's input and would
        // rebuild the whole route each time.
        std::vector<MapLine> lines =
            recorded.isEmpty() ? props().lines
                               : m_route.of(recorded, colors().primary, m_recorder->generation());
        for (MapLine& line : lines)
            line.color = onTiles(line.color);
        // Taken before the last point is moved, so the target is the real fix and not the position
        // glided to so far.
        const QList<LatLng> points = shownPoints(lines);
        const SmoothData car = smoothed(target(points));
        // Pulls the end of the line back to the gliding car, so that the line does not run ahead
        // of the arrow. With waypoints recorded there is at least one line with one point, so
        // back() is valid.
        if (m_recorder->isTracking() && !recorded.isEmpty())
            lines.back().points.back() = car.position;

        const bool follows = isLive() && !points.isEmpty();
        const MapCamera view = camera(car, follows);
        // While tracking, the camera stays with the car, even if the caller asked for the whole
        // route.
        const bool fits = (props().fitToRoute || is(stopped)) && !is(tracking);
        return Stack{
            {.alignment = Alignment::center},
            TileMap{.camera = view,
                    .fitTo = fits ? points : QList<LatLng>(),
                    .gestures =
                        props().fullScreen && !isLive() ? MapGestures::all : MapGestures::none,
                    .lines = std::move(lines),
                    .markers = markers(points)},
            when(follows, arrow(car.bearing + view.rotation)),
        };
    }

    /// The tiles are light in every theme, and a dark theme's primary colour is lost on them.
    QColor onTiles(const QColor& color) const {
        // Swaps only the theme's own primary colour; lines given in another colour keep it.
        return theme().isDark() && color == colors().primary ? colors().inversePrimary : color;
    }

    bool is(LogbookTrackingState state) const { return m_recorder->state() == state; }
    bool isWaiting() const { return is(preview) || is(loading); }
    bool isLive() const { return is(tracking) || isWaiting(); }
    QList<LatLng> previewPoints() const {
        return positionsOf(m_recorder->result().previewWaypoints);
    }

    // While waiting for a drive to start, preview points take precedence over the lines. Otherwise
    // the points of all lines are joined in order, with the space reserved once.
    QList<LatLng> shownPoints(const std::vector<MapLine>& lines) const {
        if (isWaiting() && !previewPoints().isEmpty())
            return previewPoints();
        QList<LatLng> points;
        qsizetype count = 0;
        for (const MapLine& line : lines)
            count += line.points.size();
        points.reserve(count);
        for (const MapLine& line : lines)
            points += line.points;
        return points;
    }

    // Just after the start there is only one recorded point and so no direction; the last two
    // preview points then supply it, and failing that the bearing is 0, north.
    SmoothData target(const QList<LatLng>& points) const {
        std::optional<double> bearing = lastBearing(points);
        if (!bearing && is(tracking))
            bearing = lastBearing(previewPoints());
        return {points.isEmpty() ? defaultCenter() : points.back(), bearing.value_or(0)};
    }

    // Used while there are no points: the driving school's position, or Vienna if the student or
    // either coordinate is missing.
    LatLng defaultCenter() const {
        const Ref<V2Student>& student = watch<ApiProvider>().student();
        if (!student || !student->drivingSchool->lat || !student->drivingSchool->lng)
            return kVienna;
        return {*student->drivingSchool->lat, *student->drivingSchool->lng};
    }

    // Outside a live drive the target is shown directly and the shared motion is left untouched.
    SmoothData smoothed(const SmoothData& target) {
        if (!isLive())
            return target;
        SmoothTracking& motion = storeOf<SmoothTracking>(*this);
        motion.follow(target);
        // Builds call this again and again, so the animation is started only when it is idle.
        // Aiming at the current value plus 1 gives it a way to go each time.
        if (const Milliseconds left = motion.remaining(); left > 0ms && !m_frames.isRunning()) {
            m_frames.setDuration(left);
            m_frames.animateTo(m_frames.value() + 1);
        }
        return motion.shown();
    }

    MapCamera camera(const SmoothData& car, bool follows) const {
        if (!follows && !props().fullScreen)
            return {car.position, kBoxZoom};
        // In the full page both zoom and rotation follow the opening's progress.
        const auto transition = MapCameraTransition::at(m_opening.value(), isLive(), car.bearing);
        return {car.position, transition.zoom, transition.rotation};
    }

    std::vector<MapMarker> markers(const QList<LatLng>& points) const {
        std::vector<MapMarker> markers;
        // While tracking, one point is enough for the start badge, as the arrow marks the other
        // end. Otherwise a lone point gets no badge, and the finish needs a drive that is no
        // longer live.
        if (points.size() >= (is(tracking) ? 1 : 2) && !isWaiting())
            markers.push_back(badge(points.front(), Icons::playArrow, Colors::green));
        if (points.size() >= 2 && !isLive())
            markers.push_back(badge(points.back(), Icons::sportsScore, Colors::black));
        return markers;
    }

    // Three icons on top of each other give a soft shadow, a white rim and the coloured arrow: 64,
    // 57 and 48 on the full page. The degrees already include the map's rotation.
    Element arrow(double degrees) const {
        const double size = props().fullScreen ? 48 : 36;
        return IgnorePointer{
            .child = Transform{
                .rotation = degrees,
                .child = Stack{{.alignment = Alignment::center},
                               Icon{Icons::navigation, withOpacity(Colors::black, 0.15), size + 16},
                               Icon{Icons::navigation, Colors::white, size + 9},
                               Icon{Icons::navigation, onTiles(colors().primary), size}}}};
    }

    LogbookTrackingProvider* m_recorder = nullptr;
    RouteLines m_route;
    Animation m_opening{*this, 900ms, kEaseInOutQuart};
    /// Only asks for frames while the car glides; its value means nothing.
    Animation m_frames{*this};
};

} // namespace

StatePtr DriveMap::createState() const {
    return std::make_unique<DriveMapState>();
}

} // namespace quarn
