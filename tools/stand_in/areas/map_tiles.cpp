/*
 * Draws map tiles on request from the zoom, column and row in the path, and keeps none of them.
 */
#include "tools/stand_in/areas/areas.h"
#include "tools/stand_in/sample/invented_map.h"
#include "tools/stand_in/sample/pictures.h"
#include "tools/stand_in/server.h"

#include <QImage>

namespace quarn::stand_in {
namespace {

constexpr int deepestZoom = 19;

Response tile(Server&, const Request& request) {
    const int zoom = request.parameter("zoom").toInt();
    const QPoint place(request.parameter("x").toInt(),
                       request.parameter("file").section('.', 0, 0).toInt());
    // Zoom is checked first, since the shift needs a small count that is not negative. At zoom 2
    // the map is 4 by 4 tiles, so x and y run from 0 to 3.
    if (zoom < 0 || zoom > deepestZoom || !QRect(0, 0, 1 << zoom, 1 << zoom).contains(place))
        throw Refusal{404, "No such tile"};
    return Response::bytes(pngBytes(drawMapTile(zoom, place)), "image/png");
}

} // namespace

void addMapTiles(Server& server) {
    server.route("GET tiles/{zoom}/{x}/{file}", Access::anyone, tile);
}

} // namespace quarn::stand_in
