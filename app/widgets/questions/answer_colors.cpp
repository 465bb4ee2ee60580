#include "app/widgets/questions/answer_colors.h"

#include "app/platform/platform.h"
#include "ui/theme/theme.h"
#include "ui/tree/context.h"

namespace quarn {

QColor verdictColor(const Context& context, bool correct) {
    return verdictColor(context.theme(), context.of<Platform>().accessibility.highContrast,
                        correct);
}

QColor verdictColor(const Theme& theme, bool highContrast, bool correct) {
    // Light themes take deep shades, so that white text reads on them and they read on white.
    if (theme.isDark())
        return argb(correct ? 0xFF30D158 : 0xFFFF453A);
    if (highContrast)
        return argb(correct ? 0xFF146C2E : 0xFFB3261E);
    return argb(correct ? 0xFF1E7B34 : 0xFFD70015);
}

QColor onVerdictColor(const Context& context) {
    return onVerdictColor(context.theme());
}

QColor onVerdictColor(const Theme& theme) {
    // A dark theme's green and red are bright, as its primary colour is; the two take one ink.
    return readableOn(verdictColor(theme, false, true));
}

} // namespace quarn
