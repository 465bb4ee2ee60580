#include "app/widgets/questions/answer_colors.h"

#include "app/platform/platform.h"
#include "ui/theme/theme.h"
#include "ui/tree/context.h"

namespace quarn {

QColor verdictColor(const Context& context, bool correct) {
    if (context.theme().isDark())
        return argb(correct ? 0xFF30D158 : 0xFFFF453A);
    if (context.of<Platform>().accessibility.highContrast)
        return argb(correct ? 0xFF248A3D : 0xFFD70015);
    return argb(correct ? 0xFF34C759 : 0xFFFF3B30);
}

} // namespace quarn
