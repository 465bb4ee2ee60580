/*
 * Loads a lesson's recorded points once, when its state starts, and draws them as a single line on
 * a map. Until points arrive the map lies under an overlay, which is told whether the download is
 * still running.
 */
#include "app/screens/homepage/drivingschool_tab/appointments/lesson_track.h"

#include "app/models/records/education.h"
#include "app/provider/api_provider.h"
#include "app/screens/homepage/logbook_tab/map/map_screen.h"
#include "app/widgets/dialogs/error_dialog.h"
#include "ui/kit.h"

namespace quarn {
namespace {

class LessonTrackState : public State<LessonTrack> {
    void init() override { launch(load()); }

    Element build() override {
        // Also false after a failed download, so the map then gets no line, is not fitted and
        // cannot be opened.
        const bool hasRoute = !m_points.isEmpty();
        std::vector<MapLine> lines;
        if (hasRoute)
            lines.push_back({.points = m_points, .color = colors().primary});
        return Clip{
            .radii = 8,
            .child = Stack{MapScreen{.lines = lines, .fitToRoute = hasRoute, .openable = hasRoute},
                           when(!hasRoute, MissingTrackOverlay{m_loading})}};
    }

    Task<> load() {
        try {
            const auto track =
                co_await of<ApiProvider>().getV2StudentEducationTrack(props().trackId);
            for (const auto& point : track)
                m_points.append({point->latitude, point->longitude});
        } catch (const std::exception& failure) {
            DialogExtension::handle(failure);
        }
        // Stands after the try block so that a failure, too, ends the loading state and rebuilds
        // the widget.
        setState(m_loading, false);
    }

    QList<LatLng> m_points;
    bool m_loading = true;
};

} // namespace

StatePtr LessonTrack::createState() const {
    return std::make_unique<LessonTrackState>();
}

} // namespace quarn
