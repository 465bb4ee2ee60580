#pragma once

#include "app/models/ordered_map.h"

#include <optional>

namespace quarn {

/// The text in that language, else in German, else nothing.
std::optional<QString> textIn(const LocalizedText& text, const QString& languageID);

} // namespace quarn
