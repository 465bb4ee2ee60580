#pragma once

#include <QFont>

namespace quarn {

/// Roboto, Roboto Slab or OpenDyslexic.
enum class FontChoice { standard, serif, dyslexic };

/// The family with its fallbacks for missing letters and for colour emoji. Its files are loaded
/// from the assets on first use, so a font that nobody chose costs nothing.
QFont baseFont(FontChoice choice);

/// The system's fixed-pitch font.
QFont monospaceFont();

} // namespace quarn
