#pragma once

#include "ui/theme/theme.h"

namespace quarn {

class Context;
class Stores;

/// The application's light and dark theme, in the user's font. Their colours are the school's if it
/// has its own and the user wants them, else the edition's, else the product's.
Theme lightTheme(Stores& stores);
Theme darkTheme(Stores& stores);

/// The same with or without the school's colours, whatever the user has chosen.
Theme themeOf(Stores& stores, Brightness brightness, bool useWhiteLabel);
/// The one of the two that the user, or else the system, has chosen.
Theme currentTheme(Stores& stores);

/// A small heading in the primary colour.
TextStyle highlightStyle(const Context& context);

/// The colour of the bars that lie beside the pages.
QColor navigationBarColor(const ColorScheme& colors);

} // namespace quarn
