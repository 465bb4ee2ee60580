/*
 * Puts an arrow after the text, up for ascending, and labels its icon so that the direction is
 * also in words.
 */
#include "ui/controls/sort_label.h"

#include "intl_extractor/intl.h"
#include "ui/kit.h"

namespace quarn {

Element SortLabel::build(Context&) const {
    return Row{{.spacing = 4},
               Text{text},
               Icon{.icon = ascending ? Icons::arrowUpward : Icons::arrowDownward,
                    .size = 16,
                    .label = ascending ? intl("Aufsteigend") : intl("Absteigend")}};
}

} // namespace quarn
