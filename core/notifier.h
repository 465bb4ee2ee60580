#pragma once

#include <QObject>
#include <QPointer>

#include <concepts>
#include <functional>
#include <memory>
#include <vector>

namespace quarn {

/// Tells its listeners that something has changed; the base of every store. As a QObject it also
/// owns its member coroutines (see `Task`).
class Notifier : public QObject {
public:
    using QObject::QObject;

    /// Calls `callback` at every notification for as long as `owner` lives.
    void listen(const QObject* owner, std::function<void()> callback) const;
    /// Removes all callbacks of `owner`.
    void unlisten(const QObject* owner) const;
    /// Calls the listeners at once. They may add or remove listeners, or destroy this notifier.
    void notifyListeners();

private:
    struct Listener {
        QPointer<const QObject> owner;
        std::function<void()> callback;
    };

    mutable std::vector<std::shared_ptr<Listener>> m_listeners;
};

/// A value that notifies when it is replaced by a different one.
template <class T>
class Observable : public Notifier {
public:
    Observable() = default;
    explicit Observable(T value) : m_value(std::move(value)) {}

    const T& value() const { return m_value; }
    void set(T value) {
        if constexpr (std::equality_comparable<T>) {
            if (value == m_value)
                return;
        }
        m_value = std::move(value);
        notifyListeners();
    }

private:
    T m_value{};
};

} // namespace quarn
