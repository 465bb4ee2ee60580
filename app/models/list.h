#pragma once

#include "app/models/ref.h"

#include <algorithm>
#include <initializer_list>
#include <vector>

namespace quarn {

/// The part of a List that does not depend on the records' type.
class AnyList {
public:
    AnyList();
    AnyList(const AnyList&);
    AnyList(AnyList&&) noexcept;
    AnyList& operator=(const AnyList&);
    AnyList& operator=(AnyList&&) noexcept;
    ~AnyList();

    qsizetype size() const { return m_items ? qsizetype(m_items->size()) : 0; }
    bool empty() const { return size() == 0; }
    bool isEmpty() const { return empty(); }
    void clear();
    void reserve(qsizetype capacity);
    void removeAt(qsizetype index);

    /// True for a relation that the backend left out of "edges". It reads as an empty list, is
    /// written as null, and becomes an ordinary list when something is added.
    bool isAbsent() const { return !m_items; }
    void setAbsent();

    /// Whether both are handles to the very same list.
    bool sharesWith(const AnyList& other) const { return m_items == other.m_items; }

    AnyRef* items() const { return m_items ? m_items->data() : nullptr; }
    void appendItem(AnyRef item);

protected:
    void insertItem(qsizetype index, AnyRef item);
    void removeItems(qsizetype index, qsizetype count);

private:
    std::vector<AnyRef>& present();

    std::shared_ptr<std::vector<AnyRef>> m_items;
};

/// A shared list of records: a contiguous range of Ref<T>. Unlike a Qt container, a copy is a
/// handle to the same list, so every holder sees a change. Call copy() before sorting or filtering
/// a list that is not your own.
template <typename T>
class List : public AnyList {
    static_assert(sizeof(Ref<T>) == sizeof(AnyRef), "the items are stored as AnyRef");

public:
    using Record = T;
    using value_type = Ref<T>;
    using iterator = Ref<T>*;
    using const_iterator = const Ref<T>*;

    List() = default;
    List(std::initializer_list<Ref<T>> records) { appendAll(records); }

    /// A new list of the records in any range: `List<T>::from(all | std::views::filter(…))`.
    template <typename Range>
    static List from(Range&& records) {
        List list;
        list.appendAll(records);
        return list;
    }

    /// A new list of the same records.
    List copy() const { return from(*this); }

    /// A new list of the records that `keep` accepts; it is given a Ref<T>.
    template <typename Predicate>
    List where(Predicate keep) const {
        List kept;
        for (const Ref<T>& record : *this) {
            if (keep(record))
                kept.append(record);
        }
        return kept;
    }

    /// The first record that `matches` accepts, or an empty Ref.
    template <typename Predicate>
    Ref<T> firstWhere(Predicate matches) const {
        for (const Ref<T>& record : *this) {
            if (matches(record))
                return record;
        }
        return {};
    }

    iterator begin() { return static_cast<Ref<T>*>(items()); }
    iterator end() { return begin() + size(); }
    const_iterator begin() const { return static_cast<const Ref<T>*>(items()); }
    const_iterator end() const { return begin() + size(); }

    Ref<T>& operator[](qsizetype index) { return begin()[checked(index)]; }
    const Ref<T>& operator[](qsizetype index) const { return begin()[checked(index)]; }
    const Ref<T>& front() const { return (*this)[0]; }
    const Ref<T>& back() const { return (*this)[size() - 1]; }

    /// The record at `index`, or an empty Ref outside the list.
    Ref<T> value(qsizetype index) const {
        return index >= 0 && index < size() ? begin()[index] : Ref<T>();
    }

    void append(Ref<T> record) { appendItem(std::move(record)); }
    void push_back(Ref<T> record) { appendItem(std::move(record)); }
    void insert(qsizetype index, Ref<T> record) { insertItem(index, std::move(record)); }

    /// `records` must be another list than this one.
    template <typename Range>
    void appendAll(Range&& records) {
        for (auto&& record : records)
            append(record);
    }

    /// Removes the records that `drop` accepts and returns how many they were.
    template <typename Predicate>
    qsizetype removeIf(Predicate drop) {
        qsizetype kept = 0;
        for (Ref<T>& record : *this) {
            if (!drop(std::as_const(record)))
                std::swap(begin()[kept++], record);
        }
        const qsizetype removed = size() - kept;
        removeItems(kept, removed);
        return removed;
    }

    /// Equal lists hold the same records in the same order. A handle is always equal to its own
    /// list, so to notice a change in place compare with a copy().
    friend bool operator==(const List& a, const List& b) {
        return std::equal(a.begin(), a.end(), b.begin(), b.end());
    }

private:
    qsizetype checked(qsizetype index) const {
        Q_ASSERT(index >= 0 && index < size());
        return index;
    }
};

} // namespace quarn
