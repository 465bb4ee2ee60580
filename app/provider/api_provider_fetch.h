#pragma once

#include "app/provider/api_provider.h"

// For the source files of ApiProvider alone; screens need not compile it.

namespace quarn {

template <class T, class Store>
Task<T> ApiProvider::fetchNotifyListeners(Task<T> fetch, Store store) {
    const int generation = sessionGeneration();
    const T result = co_await fetch;
    if (generation != sessionGeneration())
        co_return result;
    if constexpr (std::is_member_object_pointer_v<Store>)
        m_person.*store = result;
    else
        store(result);
    notifyListeners();
    co_return result;
}

} // namespace quarn
