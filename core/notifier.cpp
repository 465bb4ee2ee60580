/*
 * Keeps callbacks in order of registration and calls them synchronously. A listener without an
 * owner counts as removed and is swept out later.
 */
#include "core/notifier.h"

namespace quarn {

void Notifier::listen(const QObject* owner, std::function<void()> callback) const {
    // Sweeping only when the list is about to grow keeps listening cheap.
    if (m_listeners.size() == m_listeners.capacity())
        std::erase_if(m_listeners, [](const auto& listener) { return !listener->owner; });
    m_listeners.push_back(std::make_shared<Listener>(owner, std::move(callback)));
}

void Notifier::unlisten(const QObject* owner) const {
    // Marking rather than erasing also stops callbacks still due in a running `notifyListeners`,
    // whose copy shares these entries.
    for (const auto& listener : m_listeners) {
        if (listener->owner == owner)
            listener->owner = nullptr;
    }
}

void Notifier::notifyListeners() {
    std::erase_if(m_listeners, [](const auto& listener) { return !listener->owner; });
    const QPointer<Notifier> alive(this);
    // The copy keeps the iteration valid while callbacks add listeners; those are first called at
    // the next notification.
    for (const auto& listener : std::vector(m_listeners)) {
        if (alive && listener->owner)
            listener->callback();
    }
}

} // namespace quarn
