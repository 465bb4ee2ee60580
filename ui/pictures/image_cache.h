#pragma once

#include "core/held_for_file.h"
#include "core/notifier.h"
#include "core/task.h"

#include <QCache>
#include <QHash>

class QNetworkAccessManager;

namespace quarn {

/// The files of all network pictures. Each is downloaded once and never goes stale; when there are
/// too many, those unused for longest make room. A picture that the disk refuses stays in memory.
class ImageCacheManager : public QObject, public HeldForFile {
public:
    static constexpr int kMaxEntries = 8000;

    /// The one that all screens share, in the folder "imageCache".
    static ImageCacheManager& instance();

    explicit ImageCacheManager(QString directory, int maxEntries = kMaxEntries);

    /// The picture's bytes. Fails if the address is not http or https, or leads to no picture.
    Task<QByteArray> fetch(QString url);
    /// Puts the picture on disk for later.
    Task<> prefetch(QString url);
    /// Forgets a picture that turned out to be damaged.
    void remove(const QString& url);

    /// The computer is on a network again: the pictures that could not be fetched try once more.
    void connectionRestored() { m_restored.notifyListeners(); }
    /// Notifies at `connectionRestored`.
    const Notifier& restored() const { return m_restored; }

    /// For a public PC: nothing more is written to disk, and nothing is fetched ahead.
    void switchToRamOnly() { m_ramOnly = true; }
    void setUserAgent(const QString& userAgent) { m_userAgent = userAgent; }

    /// Writes the pictures that the disk refused; whether it took them all.
    bool writeHeld() override;

private:
    Task<QByteArray> load(QString url);
    Task<QByteArray> download(QString url);
    Task<> store(QString url, QByteArray bytes);
    QString pathOf(const QString& url) const;

    QString m_directory;
    QString m_userAgent;
    int m_maxEntries;
    bool m_ramOnly = false;
    /// How many more files fit before the folder must be looked at again.
    int m_room = 0;
    QCache<QString, QByteArray> m_inRam;
    QHash<QString, std::optional<Task<QByteArray>>> m_loading;
    QNetworkAccessManager* m_network = nullptr;
    Notifier m_restored;
};

} // namespace quarn
