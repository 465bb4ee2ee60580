#pragma once

#include <QColor>

namespace quarn {

class Context;

/// Green for a right answer and red for a wrong one, to suit the theme and the system's contrast.
QColor verdictColor(const Context& context, bool correct);

} // namespace quarn
