#pragma once

#include <QPointer>

#include <functional>

namespace quarn {

/// Runs an action once the current turn of the event loop is over, however often it was asked
/// for in that turn: for what must see the end of a change that tells of itself in several
/// steps. Meant as a member of `owner`: nothing runs once that has gone.
class Later {
public:
    Later(QObject& owner, std::function<void()> action);
    Q_DISABLE_COPY_MOVE(Later)

    void ask();

private:
    QPointer<QObject> m_owner;
    std::function<void()> m_action;
    bool m_asked = false;
};

} // namespace quarn
