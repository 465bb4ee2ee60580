/*
 * Posts one queued call to the owner and drops further requests until that call runs.
 */
#include "core/later.h"

#include <QMetaObject>

namespace quarn {

Later::Later(QObject& owner, std::function<void()> action)
    : m_owner(&owner), m_action(std::move(action)) {}

void Later::ask() {
    if (!m_owner || std::exchange(m_asked, true))
        return;
    QMetaObject::invokeMethod(
        m_owner,
        [this] {
            // Cleared first, so that the action itself may ask for another run.
            m_asked = false;
            m_action();
        },
        Qt::QueuedConnection);
}

} // namespace quarn
