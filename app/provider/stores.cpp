/*
 * Looks stores up by their exact type and destroys them from the newest to the oldest.
 */
#include "app/provider/stores.h"

namespace quarn {

Stores::~Stores() {
    while (!m_stores.empty()) {
        // Leaves the list before it is destroyed at the end of the pass, so `find` cannot return a
        // store that is being torn down.
        const std::shared_ptr<void> last = std::move(m_stores.back().second);
        m_stores.pop_back();
    }
}

void* Stores::find(std::type_index type) const {
    for (const auto& [storedType, store] : m_stores) {
        if (storedType == type)
            return store.get();
    }
    return nullptr;
}

} // namespace quarn
