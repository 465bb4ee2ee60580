#pragma once

#include <QPointer>
#include <QStringList>

#include <functional>

namespace quarn {

/// The links that the program is opened with: one at its start, and those of later launches. They
/// come from outside, and only their length and general form have been checked.
class DeepLinks {
public:
    /// Empty when the program was started without one.
    const QString& initialLink() const { return m_initialLink; }
    /// Makes `receiver` the one that gets later links while `owner` lives. Links that came while
    /// there was none are passed to it at once.
    void listen(const QObject* owner, std::function<void(const QString&)> receiver);

    void setInitialLink(const QString& link) { m_initialLink = link; }
    void deliver(const QString& link);

private:
    void deliverWaiting();

    QString m_initialLink;
    QStringList m_waiting;
    QPointer<const QObject> m_owner;
    std::function<void(const QString&)> m_receiver;
};

} // namespace quarn
