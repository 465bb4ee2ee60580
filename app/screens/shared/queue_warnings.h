#pragma once

#include "app/network/offline_queue.h"

#include <QObject>

namespace quarn {

class Navigator;
class Stores;

/// Tells the learner when the offline queue cannot keep what they do: its file refuses writes,
/// it is full and a write was lost, or its damaged file held entries that could not be read
/// back. A warning waits for the window's first page, is shown once, and stays until the learner
/// confirms it.
class QueueWarnings : public QObject {
public:
    explicit QueueWarnings(Stores& stores);

    /// Also shows, once the top-level navigator has its first page, what the start found.
    void follow(const Navigator& navigator);

    /// The text of the bar, in the catalogue's words.
    static QString text(const QueueWarning& warning);

private:
    void showWaiting();

    OfflineQueue& m_queue;
    std::vector<QueueWarning> m_waiting;
    /// The texts shown that the learner has not yet confirmed.
    QStringList m_unread;
};

} // namespace quarn
