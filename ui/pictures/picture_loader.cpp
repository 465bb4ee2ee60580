#include "ui/pictures/picture_loader.h"

#include "core/failure.h"

#include <QCoreApplication>
#include <QPointer>
#include <QScopeGuard>

namespace quarn {
namespace {

constexpr qsizetype kMaxBytes = 48 << 20;
constexpr qsizetype kBytesPerEntry = 1024;
/// How long a decoded picture is kept after it was last shown.
constexpr Milliseconds kForgetAfter = 5min;

/// Counts one piece of work for as long as the result lives.
auto countIn(int& running) {
    ++running;
    return qScopeGuard([&running] { --running; });
}

/// The two formats that are painted without a conversion.
QImage readyToPaint(const QImage& image) {
    return image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                         : QImage::Format_RGB32);
}

} // namespace

PictureLoader& PictureLoader::instance() {
    static QPointer<PictureLoader> shared;
    if (!shared)
        shared = new PictureLoader;
    return *shared;
}

PictureLoader::PictureLoader() : QObject(QCoreApplication::instance()), m_recent(kMaxBytes) {}

std::optional<LoadedPicture> PictureLoader::peek(const PictureSource& source) {
    if (const LoadedPicture* recent = m_recent.object(source.key())) {
        m_lastUse[source.key()] = Clock::current().elapsed();
        return *recent;
    }
    const std::optional<QByteArray> bytes = source.localBytes();
    const std::optional<ImageInfo> info = bytes ? inspectImage(*bytes) : std::nullopt;
    return info ? std::optional(LoadedPicture{*info}) : std::nullopt;
}

Task<ImageInfo> PictureLoader::inspect(PictureSource source) {
    const auto running = countIn(m_running);
    const QByteArray bytes = co_await source.bytes();
    const auto info = co_await runOnWorker([bytes] { return inspectImage(bytes); });
    if (!info)
        throw Failure("A picture is missing, too large or of an unknown format");
    co_return *info;
}

Task<QImage> PictureLoader::decode(PictureSource source, QSize size) {
    const auto running = countIn(m_running);
    const QByteArray bytes = co_await source.bytes();
    const LoadedPicture picture = co_await runOnWorker([bytes, size] {
        return LoadedPicture{inspectImage(bytes).value_or(ImageInfo()),
                             readyToPaint(decodeImage(bytes, size))};
    });
    if (picture.pixels.isNull()) {
        source.discard();
        throw Failure("A picture is damaged");
    }
    remember(source, picture);
    co_return picture.pixels;
}

void PictureLoader::remember(const PictureSource& source, const LoadedPicture& picture) {
    forgetUnused();
    m_recent.insert(source.key(), new LoadedPicture(picture),
                    kBytesPerEntry + picture.pixels.sizeInBytes());
    m_lastUse[source.key()] = Clock::current().elapsed();
}

void PictureLoader::forgetUnused() {
    // Done as new pictures come rather than on a timer, so that an idle program is not woken.
    const Milliseconds now = Clock::current().elapsed();
    for (auto use = m_lastUse.begin(); use != m_lastUse.end();) {
        const bool kept = m_recent.contains(use.key());
        if (kept && now - use.value() < kForgetAfter) {
            ++use;
        } else if (kept && !m_recent.object(use.key())->pixels.isDetached()) {
            // An element that still shows the picture shares its pixels.
            use.value() = now;
            ++use;
        } else {
            m_recent.remove(use.key());
            use = m_lastUse.erase(use);
        }
    }
}

} // namespace quarn
