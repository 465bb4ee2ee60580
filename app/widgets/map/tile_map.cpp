/*
 * Picks a camera, paints tiles and lines through it, and lays the markers over them as ordinary
 * child elements. Input handlers leave the props alone: they derive a new camera from the current
 * one and store it in `m_moved`, which wins over the props until `camera` or `fitTo` changes.
 * Layout has to come first, because fitting, zooming and placing markers all read the viewport
 * size recorded there.
 */
#include "app/widgets/map/tile_map.h"

#include "app/provider/stores.h"
#include "app/widgets/map/tile_store.h"
#include "intl_extractor/intl.h"
#include "ui/basic/box.h"
#include "ui/basic/effects.h"
#include "ui/basic/text.h"
#include "ui/input/focus.h"
#include "ui/input/gestures.h"
#include "ui/layout/sizing.h"
#include "ui/layout/stack.h"

namespace quarn {
namespace {

// The tiles are light in every theme, and so is what belongs to them.
const QColor kBlankMap(0xE0, 0xE0, 0xE0);
const QColor kAttributionBack(255, 255, 255, 200);
const QColor kAttributionText(0x33, 0x33, 0x33);

// A scroll delta of -100 zooms in by half a level: 100 / 200 = 0.5.
constexpr double kWheelPixelsPerLevel = 200;
// Dragging 90 pixels to the right adds 90 * 0.4 = 36 to the rotation.
constexpr double kDegreesPerPixel = 0.4;
constexpr double kKeyStep = 80;
/// A fitted view lies this much lower, since markers stand above their positions.
constexpr double kMarkerRoom = 14;

Element attribution() {
    return Positioned{
        .right = 0,
        .bottom = 0,
        .child =
            Box{
                .color = kAttributionBack,
                .padding = {8, 2},
                .child = Text{"© OpenStreetMap contributors",
                              TextStyle::labelSmall.withColor(kAttributionText)},
            },
    };
}

class TileMapState : public State<TileMap> {
    void init() override { m_tiles = &of<Stores>().get<TileStore>(); }

    // A rebuild that alters only lines or markers keeps the user's view; a new camera or target
    // discards it.
    void changed(const TileMap& previous) override {
        if (previous.camera != props().camera || previous.fitTo != props().fitTo)
            m_moved.reset();
    }

    Element build() override {
        watch(*m_tiles);
        const Element map = LayoutBuilder{[this](const Constraints& room) {
            // Must be stored before `camera()` runs, since fitting depends on it.
            m_viewport = room.biggest();
            return layers(camera());
        }};
        return Semantics{
            {.role = Role::image, .name = intl("Karte")},
            IgnorePointer{props().gestures == MapGestures::none, controlled(Clip{.child = map})},
        };
    }

    // While `fitTo` decides, the view is worked out anew at each call and so follows a resized
    // window, until the user first moves it.
    MapCamera camera() const {
        if (m_moved)
            return *m_moved;
        if (props().fitTo.isEmpty())
            return props().camera;
        return MapCamera::fitting(props().fitTo, m_viewport).panned({0, kMarkerRoom});
    }

    Element layers(const MapCamera& camera) const {
        // Painting happens later, so the closure keeps its own camera, lines and points; the store
        // is only pointed to and has to outlive it. `world[line]` relies on `of` returning one
        // polygon for each line, in the same order.
        const auto paint = [camera, tiles = m_tiles, lines = props().lines,
                            world = m_world.of(props().lines)](QPainter& painter, QSizeF size) {
            painter.fillRect(QRectF({}, size), kBlankMap);
            paintTiles(painter, size, camera, *tiles);
            for (size_t line = 0; line < lines.size(); ++line)
                paintLine(painter, size, camera, lines[line], world[line]);
        };
        // A marker of 40 by 40 with the anchor {0.5, 1} at the view point (100, 100) gets left 80
        // and top 60, so the middle of its lower edge touches the position.
        const auto place = [toView = camera.toView(m_viewport)](const MapMarker& marker) {
            const QPointF at = toView.map(toMercator(marker.position));
            return Positioned{.left = at.x() - marker.anchor.x() * marker.size.width(),
                              .top = at.y() - marker.anchor.y() * marker.size.height(),
                              .width = marker.size.width(),
                              .height = marker.size.height(),
                              .child = marker.child};
        };
        return Stack{CustomPaint{.painter = paint}, each(props().markers, place), attribution()};
    }

    Element controlled(Element map) {
        return Focus{
            .focusable = props().gestures != MapGestures::none,
            .surface = true,
            .onKey = [this](const QKeyEvent& event) { return handleKey(event.key()); },
            .child = Gestures{
                .onTap =
                    [this](const PointerEvent& event) {
                        // `onTap` is optional, and calling an empty `std::function` would throw.
                        if (props().onTap)
                            props().onTap(camera().positionAt(event.position, m_viewport));
                    },
                .onDoubleTap = [this](const PointerEvent& event) { zoom(1, event.position); },
                .onDragUpdate = [this](const PointerEvent& event) { drag(event); },
                .onScroll =
                    [this](const ScrollEvent& event) {
                        zoom(-event.delta.y() / kWheelPixelsPerLevel, event.position);
                        return true;
                    },
                .cursor = Qt::OpenHandCursor,
                .child = std::move(map),
            },
        };
    }

    // Arrow keys move the view, so the map shifts the opposite way: Left pushes it 80 pixels to
    // the right. Zooming by key is anchored at the middle, for want of a pointer position.
    bool handleKey(int key) {
        const QPointF middle = QRectF({}, m_viewport).center();
        switch (key) {
        case Qt::Key_Left: pan({kKeyStep, 0}); return true;
        case Qt::Key_Right: pan({-kKeyStep, 0}); return true;
        case Qt::Key_Up: pan({0, kKeyStep}); return true;
        case Qt::Key_Down: pan({0, -kKeyStep}); return true;
        case Qt::Key_Plus: zoom(1, middle); return true;
        case Qt::Key_Minus: zoom(-1, middle); return true;
        default: return false;
        }
    }

    void drag(const PointerEvent& event) {
        if (props().gestures != MapGestures::all || !(event.modifiers & Qt::ControlModifier))
            return pan(event.delta);
        // Starting from `camera()` lets the first turn continue from the fitted or given view on
        // screen.
        MapCamera turned = camera();
        turned.rotation += event.delta.x() * kDegreesPerPixel;
        setState(m_moved, turned);
    }

    void pan(QPointF delta) { setState(m_moved, camera().panned(delta)); }
    void zoom(double levels, QPointF anchor) {
        setState(m_moved, camera().zoomed(levels, anchor, m_viewport));
    }

    TileStore* m_tiles = nullptr;
    // Written at each layout; an invalid size until the first one.
    QSizeF m_viewport;
    /// Where the user has taken the view.
    std::optional<MapCamera> m_moved;
    // Mutable because the const `layers` updates what it remembers.
    mutable WorldLines m_world;
};

} // namespace

StatePtr TileMap::createState() const {
    return std::make_unique<TileMapState>();
}

} // namespace quarn
