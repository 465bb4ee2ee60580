#include "ui/controls/empty_view.h"

#include "ui/basic/text.h"
#include "ui/layout/flex.h"
#include "ui/layout/sizing.h"
#include "ui/theme/colors.h"

namespace quarn {

Element EmptyView::build(Context&) const {
    return Column{{.spacing = 4, .cross = Cross::center},
                  Icon{icon, Colors::grey, 48},
                  Constrained{.maxWidth = 256,
                              .child = Text{text, {.color = Colors::grey}, TextAlign::center}}};
}

} // namespace quarn
