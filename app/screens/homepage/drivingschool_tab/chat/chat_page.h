#pragma once

#include "app/models/records/fwd.h"
#include "app/models/ref.h"
#include "ui/tree/component.h"

namespace quarn {

/// A chat as a page of its own, for a push message that is opened on top of another page.
struct ChatPage {
    Ref<V2Chat> chat;

    Element build(Context& context) const;
};

} // namespace quarn
