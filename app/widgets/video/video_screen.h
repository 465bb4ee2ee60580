#pragma once

#include "app/models/records/fwd.h"
#include "ui/tree/component.h"

namespace quarn {

/// A black page that plays a video from the web or from the assets.
struct VideoScreen {
    QString title;
    Ref<V2Video> video;

    StatePtr createState() const;
};

} // namespace quarn
