#pragma once

#include <QString>

#include <initializer_list>
#include <utility>
#include <vector>

namespace quarn {

/// A map that keeps the order of insertion, as a range of key-value pairs. A look-up walks the
/// entries, which is fastest for the handful that a record's maps hold.
template <typename Key, typename Value>
class OrderedMap {
public:
    using value_type = std::pair<Key, Value>;
    using const_iterator = typename std::vector<value_type>::const_iterator;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<value_type> entries) {
        for (const auto& [key, value] : entries)
            insert(key, value);
    }

    qsizetype size() const { return qsizetype(m_entries.size()); }
    bool empty() const { return m_entries.empty(); }
    bool isEmpty() const { return m_entries.empty(); }
    const_iterator begin() const { return m_entries.begin(); }
    const_iterator end() const { return m_entries.end(); }

    /// The value under `key`, or null.
    const Value* find(const Key& key) const {
        for (const value_type& entry : m_entries) {
            if (entry.first == key)
                return &entry.second;
        }
        return nullptr;
    }

    bool contains(const Key& key) const { return find(key) != nullptr; }

    Value value(const Key& key, const Value& fallback = {}) const {
        const Value* found = find(key);
        return found ? *found : fallback;
    }

    /// The value under `key`, added at the end if there is none.
    Value& operator[](const Key& key) {
        for (value_type& entry : m_entries) {
            if (entry.first == key)
                return entry.second;
        }
        return m_entries.emplace_back(key, Value{}).second;
    }

    /// A key that is already there keeps its place.
    void insert(const Key& key, Value value) { (*this)[key] = std::move(value); }

    void remove(const Key& key) {
        std::erase_if(m_entries, [&](const value_type& entry) { return entry.first == key; });
    }

    bool operator==(const OrderedMap&) const = default;

private:
    std::vector<value_type> m_entries;
};

/// A text in several languages, by language id ("de").
using LocalizedText = OrderedMap<QString, QString>;

} // namespace quarn
