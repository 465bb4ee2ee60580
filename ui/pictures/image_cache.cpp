/*
 * Serves picture files by address from memory, from disk or from the network, in that order.
 * Simultaneous requests for one address share a single load. Downloaded bytes must pass
 * `inspectImage` before they are stored, and those that cannot go to disk are kept in memory,
 * where `writeHeld` later tries them again. File work during a fetch runs on a worker, while the
 * members are used outside it.
 */
#include "ui/pictures/image_cache.h"

#include "core/clock.h"
#include "core/files.h"
#include "core/paths.h"
#include "core/web_address.h"
#include "ui/pictures/image_codec.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>

namespace quarn {
namespace {

constexpr qint64 kMaxFileBytes = 32 << 20;
// The cost of an entry is its size in bytes. Beyond this sum QCache drops the entries unused for
// longest.
constexpr qsizetype kMaxBytesInRam = 64 << 20;
// The transfer timeout starts anew whenever bytes arrive, so a slow but steady download may take
// longer than this.
constexpr Milliseconds kLongestSilence = 30s;

/// A file's modification time is the time of its last use.
void markUsed(const QString& path, qint64 millisecondsSinceEpoch) {
    QFile file(path);
    // `ExistingOnly` keeps a lookup of a missing picture from creating an empty file.
    if (file.open(QIODevice::ReadWrite | QIODevice::ExistingOnly))
        file.setFileTime(QDateTime::fromMSecsSinceEpoch(millisecondsSinceEpoch),
                         QFileDevice::FileModificationTime);
}

/// Returns how many more files fit. A full folder is cleared by a hundredth more than is needed,
/// so that it is not listed again for every download.
int makeRoom(const QDir& folder, int maxEntries) {
    QStringList newestFirst = folder.entryList(QDir::Files, QDir::Time);
    if (newestFirst.size() > maxEntries) {
        // With a limit of 8000, 8001 files are cut to 7920, which leaves room for 80. Exactly 8000
        // files are left alone and give 0. Below a limit of 100 the extra hundredth is zero.
        while (newestFirst.size() > maxEntries - maxEntries / 100)
            QFile::remove(folder.filePath(newestFirst.takeLast()));
    }
    return maxEntries - int(newestFirst.size());
}

qint64 now() {
    return Clock::current().now().millisecondsSinceEpoch();
}

} // namespace

ImageCacheManager& ImageCacheManager::instance() {
    // The application object owns the cache and deletes it; the QPointer then becomes null instead
    // of dangling.
    static QPointer<ImageCacheManager> shared;
    if (!shared) {
        shared = new ImageCacheManager(applicationSupportPath("imageCache"));
        shared->setParent(QCoreApplication::instance());
    }
    return *shared;
}

ImageCacheManager::ImageCacheManager(QString directory, int maxEntries)
    : HeldForFile(Content::offlineCopies),
      m_directory(std::move(directory)),
      m_maxEntries(maxEntries),
      m_inRam(kMaxBytesInRam) {}

bool ImageCacheManager::writeHeld() {
    // On a public PC memory is their only place.
    if (m_ramOnly)
        return true;
    // `keys` returns a copy, so entries can be removed during the loop. Those that the disk
    // refuses again stay for the next attempt.
    for (const QString& url : m_inRam.keys()) {
        if (writeFileAtomically(pathOf(url), *m_inRam.object(url)))
            m_inRam.remove(url);
    }
    return m_inRam.isEmpty();
}

Task<QByteArray> ImageCacheManager::fetch(QString url) {
    if (const QByteArray* bytes = m_inRam.object(url))
        co_return *bytes;
    if (const auto running = m_loading.value(url))
        co_return co_await *running;

    // The entry is removed before the result is taken, so that a failed load does not stay in
    // `m_loading` and answer later requests with its old failure.
    const Task<QByteArray> loading = load(url);
    m_loading.insert(url, loading);
    co_await loading.settled();
    m_loading.remove(url);
    co_return loading.result();
}

Task<> ImageCacheManager::prefetch(QString url) {
    // Only the existence of the file is checked; its contents are neither read nor marked as used.
    if (!m_ramOnly && !co_await runOnWorker([path = pathOf(url)] { return QFile::exists(path); }))
        co_await fetch(url);
}

void ImageCacheManager::remove(const QString& url) {
    m_inRam.remove(url);
    QFile::remove(pathOf(url));
}

Task<QByteArray> ImageCacheManager::load(QString url) {
    // Path, mode and time are captured up front, so the worker touches no member. In RAM-only mode
    // files already on disk are still read, but their times are left as they are.
    const auto stored = co_await runOnWorker([path = pathOf(url), marks = !m_ramOnly, at = now()] {
        if (marks)
            markUsed(path, at);
        return readFile(path).value_or(QByteArray());
    });
    // A missing file reads as empty bytes, which are refused like damaged ones, so both lead to a
    // new download that replaces the file.
    if (inspectImage(stored))
        co_return stored;

    const QByteArray bytes = co_await download(url);
    // The sign-in page of a public network must not stay in place of the picture for ever.
    if (!inspectImage(bytes))
        throw Failure("The address leads to no usable picture");
    co_await store(url, bytes);
    co_return bytes;
}

Task<QByteArray> ImageCacheManager::download(QString url) {
    const QUrl address(url);
    if (!isWebAddress(address))
        throw Failure("A picture needs an http or https address");
    if (!m_network)
        m_network = new QNetworkAccessManager(this);

    QNetworkRequest request(address);
    request.setTransferTimeout(int(kLongestSilence.count()));
    if (!m_userAgent.isEmpty())
        request.setHeader(QNetworkRequest::UserAgentHeader, m_userAgent);
    QNetworkReply* reply = m_network->get(request);
    connect(reply, &QNetworkReply::downloadProgress, reply, [reply](qint64 received, qint64 total) {
        // `total` is -1 while the length is unknown, so the bytes received count too. An aborted
        // reply still emits `finished`, and the error check below then fails the download.
        if (std::max(received, total) > kMaxFileBytes)
            reply->abort();
    });
    co_await awaitSignal(reply, &QNetworkReply::finished);
    // Deletion waits for the event loop, so the reply can still be read below.
    reply->deleteLater();
    // Qt's own text would give away the query, which may hold a signature.
    if (reply->error() != QNetworkReply::NoError)
        throw Failure(QString("Downloading %1 failed with network error %2")
                          .arg(address.fileName(), QString::number(reply->error())));
    co_return reply->readAll();
}

Task<> ImageCacheManager::store(QString url, QByteArray bytes) {
    const bool isOnDisk =
        !m_ramOnly && co_await runOnWorker([path = pathOf(url), bytes, at = now()] {
            const bool written = writeFileAtomically(path, bytes);
            markUsed(path, at);
            return written;
        });
    if (!isOnDisk) {
        m_inRam.insert(url, new QByteArray(bytes), bytes.size());
    } else if (m_room-- == 0) {
        // Files that arrive meanwhile make the count negative, and so start no second listing.
        const int room = co_await runOnWorker(
            [directory = m_directory, limit = m_maxEntries] { return makeRoom(directory, limit); });
        // The file that began the listing took `m_room` from 0 to -1, which the 1 makes up for. If
        // two more arrive meanwhile it stands at -3, and a room of 80 becomes 78. Files that the
        // listing already saw are counted twice, which only brings the next listing forward.
        m_room = std::max(0, room + m_room + 1);
    }
}

QString ImageCacheManager::pathOf(const QString& url) const {
    // The hash makes a valid file name of any address: 16 bytes give 32 hex digits. With another
    // scheme the files already stored would no longer be found.
    const QByteArray hash = QCryptographicHash::hash(url.toUtf8(), QCryptographicHash::Sha256);
    return m_directory + u'/' + QString::fromLatin1(hash.left(16).toHex());
}

} // namespace quarn
