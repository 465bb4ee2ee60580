#pragma once

#include <QByteArray>
#include <QString>

#include <vector>

namespace quarn {

/// The tries at creating a record that got no answer. The backend may hold such a record though
/// the learner was told that the server could not be reached; whoever enters it again gets the
/// first try's request id, and the backend creates the record once. Kept for one session.
class UnansweredCreations {
public:
    /// The request id of an unanswered try at creating the same `content` in `collection`; else
    /// `requestId`, or a new one if that is empty.
    QByteArray requestIdFor(const QString& collection, const QByteArray& content,
                            const QByteArray& requestId) const;
    void add(const QString& collection, const QByteArray& content, const QByteArray& requestId);
    /// An answer to `requestId` has come: the record exists as it says, or was refused.
    void answered(const QByteArray& requestId);
    /// A record of the collection was deleted. It may be one that a try created, which the backend
    /// would give once more for the try's request id.
    void forget(const QString& collection);

private:
    struct Try {
        QString collection;
        /// Of the content.
        QByteArray digest;
        QByteArray requestId;
    };

    std::vector<Try> m_tries;
};

} // namespace quarn
