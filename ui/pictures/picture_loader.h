#pragma once

#include "core/clock.h"
#include "ui/pictures/image_codec.h"
#include "ui/pictures/picture_source.h"

#include <QCache>

namespace quarn {

/// What is known of a picture so far.
struct LoadedPicture {
    ImageInfo info;
    /// Null until it has been decoded at some size.
    QImage pixels;
};

/// Decodes pictures off the UI thread and keeps the latest ones, so that a picture that comes back
/// (in a list, on the next page, in a flight between pages) is there in its first frame. One that
/// nothing has shown for some minutes is let go when the next one comes, since a long run of
/// practice meets most pictures only once.
class PictureLoader : public QObject {
public:
    static PictureLoader& instance();

    /// What can be had without waiting: always the size of a local picture, if it is one.
    std::optional<LoadedPicture> peek(const PictureSource& source);
    /// Both throw a `Failure` if the picture is missing, damaged or too large.
    Task<ImageInfo> inspect(PictureSource source);
    Task<QImage> decode(PictureSource source, QSize size);

    /// Whether a picture is still on its way.
    bool isBusy() const { return m_running > 0; }

private:
    PictureLoader();

    void remember(const PictureSource& source, const LoadedPicture& picture);
    void forgetUnused();

    QCache<QString, LoadedPicture> m_recent;
    /// When each picture of `m_recent` was last asked for or shown, on the steady clock.
    QHash<QString, Milliseconds> m_lastUse;
    int m_running = 0;
};

} // namespace quarn
