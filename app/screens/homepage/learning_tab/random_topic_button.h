#pragma once

#include "app/models/list.h"
#include "app/models/records/fwd.h"
#include "ui/tree/component.h"

namespace quarn {

/// "Üben": practises one of the topics, chosen at random. A long press on the form that is not
/// floating practises all of them. Disabled when there is nothing to practise.
struct RandomTopicButton {
    List<V2Topic> topics;
    bool floating = false;

    Element build(Context& context) const;
};

} // namespace quarn
