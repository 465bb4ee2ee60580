#pragma once

#include <QColor>
#include <QString>

#include <optional>

namespace quarn {

/// The colour in a record's text: RRGGBB or AARRGGBB once everything but hexadecimal digits is
/// dropped, so "#1E90FF" and "FF 1E 90 FF" both serve. Nothing for any other text.
std::optional<QColor> parseColor(const std::optional<QString>& text);

/// The stricter reader of compartment and school colours, which drops only "#". Any other text
/// gives a pink that nobody will take for intended.
QColor hexToColor(QString text);

} // namespace quarn
