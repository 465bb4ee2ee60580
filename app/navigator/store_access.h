#pragma once

#include "app/provider/stores.h"
#include "ui/tree/context.h"

namespace quarn {

/// The application's one store of this type, made on first use: `storeOf<HelpStore>(context)`.
template <class Store>
Store& storeOf(const Context& context) {
    return context.of<Stores>().get<Store>();
}

/// The same while building: the place is built again whenever the store notifies.
template <class Store>
Store& watchStore(const Context& context) {
    return context.watch(storeOf<Store>(context));
}

} // namespace quarn
