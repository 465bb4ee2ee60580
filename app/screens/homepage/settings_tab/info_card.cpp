#include "app/screens/homepage/settings_tab/info_card.h"

#include "ui/controls/card.h"
#include "ui/kit.h"

namespace quarn {

Element InfoCard::build(Context& context) const {
    const ColorScheme& colors = context.colors();
    const QColor ink = warns ? colors.onErrorContainer : colors.onSurface;
    return Card{
        .color = warns ? colors.errorContainer : QColor(),
        .padding = 16,
        .child =
            Column{{.spacing = 8},
                   Row{{.spacing = 8},
                       Icon{warns ? Icons::warning : Icons::info, warns ? ink : colors.primary},
                       Text{title, TextStyle::titleMedium.withColor(ink)}},
                   Text{text, {.color = ink}}},
    };
}

} // namespace quarn
