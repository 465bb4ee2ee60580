#pragma once

#include "app/models/records/fwd.h"
#include "app/models/ref.h"
#include "ui/pictures/simple_network_image.h"

namespace quarn {

/// Shows an image record, taking turns with `alternate` if there is one. Either may be null.
SimpleNetworkImage simpleNetworkImageOfImage(const Ref<V2Image>& image, Fit fit,
                                             const Ref<V2Image>& alternate = {},
                                             std::optional<double> width = {},
                                             std::optional<double> height = {});

} // namespace quarn
