#pragma once

#include <QtGlobal>

#include <concepts>
#include <cstddef>
#include <memory>
#include <utility>

namespace quarn {

/// The part of a Ref that does not depend on the record's type. Sharing it between all records is
/// what keeps 700 structs that refer to each other quick to compile.
class AnyRef {
public:
    AnyRef() = default;
    explicit AnyRef(std::shared_ptr<void> record) : m_record(std::move(record)) {}

    explicit operator bool() const { return m_record != nullptr; }
    const std::shared_ptr<void>& storage() const { return m_record; }

private:
    std::shared_ptr<void> m_record;
};

/// A shared handle to a record, or empty. Copies refer to the same record, so a change made through
/// one is seen through all; two are equal when they refer to the same record. Declaring, copying
/// and testing one needs only a forward declaration of T.
template <typename T>
class Ref : public AnyRef {
public:
    using Record = T;

    Ref() = default;
    Ref(std::nullptr_t) {}

    /// Takes over a new record: `Ref<V2AuthPost> body = V2AuthPost{.ticket = code};`
    template <std::same_as<T> Temporary>
    Ref(Temporary&& record) : AnyRef(std::make_shared<T>(std::forward<Temporary>(record))) {}

    /// For the codec: `record` must be empty or hold a T.
    static Ref adopt(AnyRef record) { return Ref(Adopted{}, std::move(record)); }

    T* get() const { return static_cast<T*>(storage().get()); }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        Q_ASSERT(get());
        return get();
    }

    /// The same record through a handle that also keeps `owner` alive, for a record whose
    /// ParentRef must stay filled while only the record itself is held.
    Ref keeping(AnyRef owner) const {
        auto both = std::make_shared<std::pair<AnyRef, AnyRef>>(*this, std::move(owner));
        return adopt(AnyRef(std::shared_ptr<void>(std::move(both), storage().get())));
    }

    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
    friend size_t qHash(const Ref& ref, size_t seed = 0) {
        return seed ^ std::hash<void*>{}(ref.storage().get());
    }

private:
    struct Adopted {};
    Ref(Adopted, AnyRef record) : AnyRef(std::move(record)) {}
};

/// A new shared record. Given an existing one it makes a shallow copy: nested records and lists
/// stay shared with the original.
template <typename T>
Ref<T> makeRef(T record = {}) {
    return Ref<T>(std::move(record));
}

/// The part of a ParentRef that does not depend on the record's type.
class AnyParentRef {
public:
    AnyParentRef() = default;
    explicit AnyParentRef(AnyRef owned) : m_owned(std::move(owned)) {}

    explicit operator bool() const { return m_owned || !m_linked.expired(); }

    /// The record that came with the JSON, if any. A linked holder is never written back.
    const AnyRef& owned() const { return m_owned; }

protected:
    AnyRef target() const { return m_owned ? m_owned : AnyRef(m_linked.lock()); }
    void link(const AnyRef& holder) {
        m_linked = holder.storage();
        m_owned = {};
    }

private:
    AnyRef m_owned;
    std::weak_ptr<void> m_linked;
};

/// A relation that may be pointed back at the record that holds its owner, as a lesson's course.
/// Such a link does not keep the holder alive, so the cycle neither leaks nor is written for ever.
template <typename T>
class ParentRef : public AnyParentRef {
public:
    ParentRef() = default;
    ParentRef(Ref<T> owned) : AnyParentRef(std::move(owned)) {}

    void linkTo(const Ref<T>& holder) { link(holder); }

    Ref<T> lock() const { return Ref<T>::adopt(target()); }
    Ref<T> operator->() const { return lock(); }
};

} // namespace quarn
