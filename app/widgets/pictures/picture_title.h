#pragma once

#include "ui/basic/text.h"
#include "ui/layout/sizing.h"

namespace quarn {

/// The title above a picture that fills the page, which may be as long as a whole question.
inline Element pictureTitle(const QString& title) {
    return when(!title.isEmpty(), Padding{{0, 4, 0, 0},
                                          Text{.text = title,
                                               .style = {.height = 1},
                                               .align = TextAlign::center,
                                               .maxLines = 2,
                                               .shrinkToFit = true,
                                               .minSize = 12}});
}

} // namespace quarn
