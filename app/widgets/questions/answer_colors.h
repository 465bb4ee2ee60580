#pragma once

#include <QColor>

namespace quarn {

class Context;
struct Theme;

/// Green for a right answer and red for a wrong one, to suit the theme and the system's contrast.
/// It reads on the theme's surfaces and cards, as text or as the outline of an answer.
QColor verdictColor(const Context& context, bool correct);
QColor verdictColor(const Theme& theme, bool highContrast, bool correct);

/// The text and icons on a fill of `verdictColor`.
QColor onVerdictColor(const Context& context);
QColor onVerdictColor(const Theme& theme);

} // namespace quarn
