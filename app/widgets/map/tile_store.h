#pragma once

#include "core/clock.h"
#include "core/notifier.h"
#include "ui/pictures/image_cache.h"

#include <QImage>

namespace quarn {

/// One square of the map, of 2^zoom by 2^zoom.
struct TileId {
    int zoom = 0;
    int x = 0;
    int y = 0;

    TileId parent() const { return {zoom - 1, x / 2, y / 2}; }
    /// What it covers, in Mercator coordinates.
    QRectF area() const;
    QString path() const;
};

/// The tiles of all maps: from the tile server, cached on disk (on a public PC in memory), and
/// decoded off the UI thread. Notifies whenever one has become ready.
class TileStore : public Notifier {
public:
    TileStore();

    /// Null unless it is ready.
    QImage find(TileId tile) const;
    /// Starts to load it, unless that is under way or has failed a short while ago.
    void request(TileId tile);
    bool isLoading() const { return m_loading > 0; }

private:
    Task<> load(QString path);

    ImageCacheManager m_files;
    QCache<QString, QImage> m_ready;
    QSet<QString> m_requested;
    int m_loading = 0;
};

} // namespace quarn
