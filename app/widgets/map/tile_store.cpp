/*
 * Keeps decoded tiles in memory and loads others through the file cache. A caller tries `find`,
 * then `request`; a finished load fills `m_ready` and notifies the listeners, who can look again.
 * A path in `m_requested` holds off a second load of the same tile.
 */
#include "app/widgets/map/tile_store.h"

#include "app/provider/settings.h"
#include "core/log.h"
#include "core/paths.h"
#include "core/preferences/preference.h"
#include "ui/pictures/image_codec.h"

namespace quarn {
namespace {

constexpr int kTilesOnDisk = 4000;
/// 256 KB each. A full-screen map shows at most about 250.
constexpr int kTilesInMemory = 300;
constexpr Milliseconds kRetryAfter = 30s;

} // namespace

// At zoom 2 a side is 0.25, so the tile x = 3, y = 1 starts at (0.75, 0.25).
QRectF TileId::area() const {
    const double side = std::exp2(-zoom);
    return {x * side, y * side, side, side};
}

QString TileId::path() const {
    return QString("%1/%2/%3.png").arg(zoom).arg(x).arg(y);
}

TileStore::TileStore()
    : m_files(applicationSupportPath("tileCache"), kTilesOnDisk), m_ready(kTilesInMemory) {
    m_files.setUserAgent(Settings::applicationId.value());
    if (Preference::isRamOnly())
        m_files.switchToRamOnly();
}

QImage TileStore::find(TileId tile) const {
    const QImage* const image = m_ready.object(tile.path());
    return image ? *image : QImage();
}

void TileStore::request(TileId tile) {
    if (const QString path = tile.path(); !m_requested.contains(path)) {
        m_requested.insert(path);
        launch(load(path));
    }
}

Task<> TileStore::load(QString path) {
    const QString server = Settings::tileUrl.value();
    const QString url = server + (server.endsWith('/') ? "" : "/") + path;
    std::optional<QImage> image;
    ++m_loading;
    try {
        image = co_await decodeImageFromData(co_await m_files.fetch(url));
        // Otherwise the next try could get the same undecodable data from the cache.
        if (!image)
            m_files.remove(url);
    } catch (const std::exception& failure) {
        logDebug(QString("A map tile is missing: ") + failure.what());
    }
    --m_loading;
    if (image) {
        // The cache takes ownership of the image.
        m_ready.insert(path, new QImage(*image));
        notifyListeners();
    } else {
        // The path stays in `m_requested` during the wait, which is what holds back retries.
        co_await Clock::current().delay(kRetryAfter);
    }
    m_requested.remove(path);
}

} // namespace quarn
