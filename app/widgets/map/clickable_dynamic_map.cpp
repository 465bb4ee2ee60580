/*
 * Shows a still map with one pin and opens a link when pressed. Without a link of its own, it
 * builds a search link from the point's coordinates.
 */
#include "app/widgets/map/clickable_dynamic_map.h"

#include "app/provider/settings.h"
#include "app/widgets/external_links.h"
#include "app/widgets/map/tile_map.h"
#include "intl_extractor/intl.h"
#include "ui/kit.h"

#include <QLocale>
#include <QUrl>

namespace quarn {
namespace {

QString degrees(double value) {
    const QString text = QString::number(value, 'f', QLocale::FloatingPointShortest);
    return text.contains('.') ? text : text + ".0";
}

} // namespace

QString mapSearchUrl(const QString& query) {
    // The comma is spared from the encoding, so a pair of coordinates stays readable as
    // "52.5,13.4", while a space becomes "%20".
    return Settings::mapsUrl.value() +
           "maps/search/?api=1&query=" + QString::fromLatin1(QUrl::toPercentEncoding(query, ","));
}

QString buildUniversalMapsUrl(LatLng point) {
    return mapSearchUrl(degrees(point.latitude) + "," + degrees(point.longitude));
}

Element ClickableDynamicMap::build(Context& context) const {
    const MapMarker pin{.position = point,
                        .size = {30, 30},
                        .child = Icon{Icons::locationPin, argb(0xFFFF3B30), 30}};
    // The map's own gestures are off; the one action is the tap on the `Pressable` around it.
    const TileMap map{
        .camera = {.center = point, .zoom = 16.8}, .gestures = MapGestures::none, .markers = {pin}};
    const QString target = link.isEmpty() ? buildUniversalMapsUrl(point) : link;
    return Pressable{.onTap = [&context, target] { launchExternalUrl(context, target); },
                     .radii = 8,
                     .accessibility = {.role = Role::link, .name = intl("Karte")},
                     .child = Box{.width = kInfinite,
                                  .height = 400,
                                  .color = argb(0xFFE0E0E0),
                                  .radii = 8,
                                  .clip = true,
                                  .child = map}};
}

} // namespace quarn
