#include "app/platform/deep_links.h"

namespace quarn {

void DeepLinks::listen(const QObject* owner, std::function<void(const QString&)> receiver) {
    m_owner = owner;
    m_receiver = std::move(receiver);
    deliverWaiting();
}

void DeepLinks::deliver(const QString& link) {
    m_waiting.append(link);
    deliverWaiting();
}

void DeepLinks::deliverWaiting() {
    while (m_owner && !m_waiting.isEmpty()) {
        const auto receiver = m_receiver; // it may replace itself
        receiver(m_waiting.takeFirst());
    }
}

} // namespace quarn
