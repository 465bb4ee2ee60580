#pragma once

#include <QImage>

namespace quarn::stand_in {

/// One 256-pixel tile of an invented landscape of fields, woods, towns, rivers and roads. Tiles of
/// one zoom level join without seams, and a place keeps its main roads when zooming in.
QImage drawMapTile(int zoom, QPoint place);

} // namespace quarn::stand_in
