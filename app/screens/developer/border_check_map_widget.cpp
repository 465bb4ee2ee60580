/*
 * Draws Austria's outer border on a map and tests tapped points against it. The border is loaded
 * when the state starts, and a cover lies over the map until its rings have arrived. Each tap
 * launches a test that sets a pin, green inside and red outside, and reports the verdict and the
 * time taken in a snack bar.
 */
#include "app/screens/developer/border_check_map_widget.h"

#include "app/geo/austrian_border.h"
#include "app/widgets/map/tile_map.h"
#include "ui/controls/progress.h"
#include "ui/controls/snack_bar.h"
#include "ui/kit.h"

#include <QElapsedTimer>

namespace quarn {
namespace {

class BorderCheckState : public State<BorderCheckMapWidget> {
    void init() override { launch(loadBorder()); }

    Element build() override {
        return Stack{
            TileMap{.camera = {{47.5, 13.3}, 6.5},
                    .gestures = MapGestures::panAndZoom,
                    .lines = m_rings,
                    .markers = m_pins,
                    .onTap = [this](LatLng point) { launch(check(point)); }},
            when(m_rings.empty(), Positioned::fill(loadingCover())),
        };
    }

    static Element loadingCover() {
        // Deeper than half black, for the white to read over the light tiles as well.
        return Box{.color = Colors::veil,
                   .alignment = Alignment::center,
                   .child = Column{{.spacing = 16, .cross = Cross::center},
                                   CircularProgress{.color = Colors::white},
                                   Text{"Loading Border Data...", {.color = Colors::white}}}};
    }

    Task<> loadBorder() {
        co_await AustrianBorder::load();
        for (const Ring& ring : AustrianBorder::outerRings()) {
            // The points are copied, so the map's lines do not refer to the border's own data.
            m_rings.push_back({.points = QList<LatLng>(ring.begin(), ring.end()),
                               .color = Colors::blue,
                               .width = 2,
                               .fill = withOpacity(Colors::blue, 0.3)});
        }
        // The rings were added without `setState`; only this call brings them onto the map and
        // lifts the cover.
        rebuild();
    }

    Task<> check(LatLng point) {
        // Started before the await, so any time the task spends waiting is measured too.
        QElapsedTimer timer;
        timer.start();
        const bool inside = co_await AustrianBorder::isPointInAustria(point);
        // Inside, the time has three decimals, so 1234567 ns reads "1.235ms". Outside, it is in
        // whole milliseconds, and the same time reads "1ms".
        const QString verdict =
            inside ? QString("Dahoam ✅ (%1ms)").arg(double(timer.nsecsElapsed()) / 1e6, 0, 'f', 3)
                   : QString("Ned dahoam ❌ (%1ms)").arg(timer.elapsed());
        const QColor color = inside ? Colors::green : Colors::red;
        // Replaces the whole list, so only the pin of the latest finished test is on the map.
        setState(m_pins, {{.position = point,
                           .anchor = {0.5, 0.92},
                           .child = Icon{Icons::locationPin, color, 40}}});
        // The emoji font draws the cross in this very red, so that bar takes a deeper one. On
        // either, the bar writes white or black, whichever reads.
        const QColor bar = inside ? color : legibleOn(color, color, kLargeTextContrast);
        showSnackBar(*this, {.kind = MessageKind::notice,
                             .content = Wording::fixed(verdict),
                             .color = bar,
                             .duration = 3s});
    }

    // Empty also means "still loading": `build` shows the cover for as long as it is.
    std::vector<MapLine> m_rings;
    std::vector<MapMarker> m_pins;
};

} // namespace

StatePtr BorderCheckMapWidget::createState() const {
    return std::make_unique<BorderCheckState>();
}

} // namespace quarn
