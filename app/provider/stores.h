#pragma once

#include <QObject>

#include <memory>
#include <typeindex>
#include <vector>

namespace quarn {

class ApiProvider;
struct Platform;

/// The application's state: one object of each store type, made on first use and kept until the
/// program ends. A store that needs others takes a `Stores&` in its constructor.
class Stores : public QObject {
public:
    Stores(Platform& platform, ApiProvider& api) : m_platform(platform), m_api(api) {}
    /// Ends the stores in reverse order, so that each outlives those that were made from it.
    ~Stores() override;

    Platform& platform() const { return m_platform; }
    ApiProvider& api() const { return m_api; }

    template <class Store>
    Store& get() {
        if (void* const existing = find(typeid(Store)))
            return *static_cast<Store*>(existing);
        std::shared_ptr<Store> store;
        if constexpr (std::is_constructible_v<Store, Stores&>)
            store = std::make_shared<Store>(*this);
        else
            store = std::make_shared<Store>();
        m_stores.emplace_back(typeid(Store), store);
        return *store;
    }

private:
    void* find(std::type_index type) const;

    Platform& m_platform;
    ApiProvider& m_api;
    std::vector<std::pair<std::type_index, std::shared_ptr<void>>> m_stores;
};

} // namespace quarn
