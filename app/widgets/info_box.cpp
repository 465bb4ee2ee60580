/*
 * Shows a fixed heading over the given text in a tinted box.
 */
#include "app/widgets/info_box.h"

#include "intl_extractor/intl.h"
#include "ui/basic/box.h"
#include "ui/basic/text.h"
#include "ui/layout/flex.h"

namespace quarn {

Element InfoBox::build(Context&) const {
    // The box does not follow the theme, so the text must not either: a dark theme's light ink
    // would be hard to read on it.
    constexpr TextStyle ink{.color = argb(0xFF0D47A1)};
    return Box{.color = argb(0xFFE1F5FE),
               .radii = 12,
               .border = {argb(0xFF64B5F6)},
               .padding = 8,
               .child = Column{Text{intl("Erklärung"), ink.withWeight(QFont::DemiBold)},
                               Text{text, ink.withHeight(1.2)}}};
}

} // namespace quarn
