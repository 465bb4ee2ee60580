#pragma once

#include "app/network/offline_queue.h"
#include "core/preferences/preference_file.h"

#include <QObject>

namespace quarn {

class Navigator;
class Stores;

/// Tells the learner when something of theirs could not be kept or read: the offline queue's
/// file refuses writes, the queue is full and a write was lost, its damaged file held entries
/// that could not be read back, the preferences could not be read and were reset, or their file
/// refuses changes. A warning waits for the window's first page, is shown once, and stays until
/// the learner confirms it; those of lost data also across starts.
class StorageWarnings : public QObject {
public:
    explicit StorageWarnings(Stores& stores);

    /// Also shows, once the top-level navigator has its first page, what the start found.
    void follow(const Navigator& navigator);

    /// The text of the bar, in the catalogue's words.
    static QString text(const QueueWarning& warning);
    static QString text(PreferenceNotice notice);

private:
    void take(const QString& text);
    void showWaiting();
    void confirm();

    OfflineQueue& m_queue;
    /// Texts that wait for the window's first page.
    QStringList m_waiting;
    /// The texts shown that the learner has not yet confirmed.
    QStringList m_unread;
};

} // namespace quarn
