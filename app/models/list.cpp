#include "app/models/list.h"

namespace quarn {

// Even an empty list has storage, so that a handle taken now sees what is added later. These stay
// out of line because an entity has up to 67 lists.
AnyList::AnyList() : m_items(std::make_shared<std::vector<AnyRef>>()) {}
AnyList::AnyList(const AnyList&) = default;
AnyList::AnyList(AnyList&&) noexcept = default;
AnyList& AnyList::operator=(const AnyList&) = default;
AnyList& AnyList::operator=(AnyList&&) noexcept = default;
AnyList::~AnyList() = default;

void AnyList::clear() {
    present().clear();
}

void AnyList::reserve(qsizetype capacity) {
    present().reserve(size_t(capacity));
}

void AnyList::removeAt(qsizetype index) {
    removeItems(index, 1);
}

void AnyList::setAbsent() {
    m_items.reset();
}

void AnyList::appendItem(AnyRef item) {
    present().push_back(std::move(item));
}

void AnyList::insertItem(qsizetype index, AnyRef item) {
    Q_ASSERT(index >= 0 && index <= size());
    auto& items = present();
    items.insert(items.begin() + index, std::move(item));
}

void AnyList::removeItems(qsizetype index, qsizetype count) {
    Q_ASSERT(index >= 0 && index + count <= size());
    if (count > 0)
        m_items->erase(m_items->begin() + index, m_items->begin() + index + count);
}

std::vector<AnyRef>& AnyList::present() {
    if (!m_items)
        m_items = std::make_shared<std::vector<AnyRef>>();
    return *m_items;
}

} // namespace quarn
