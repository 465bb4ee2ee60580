#pragma once

#include "intl_extractor/intl.h"

#include <QStringList>

namespace quarn {

/// The names in braces that a text holds, in their order.
QStringList placeholdersOf(QStringView text);

/// The value given for a placeholder. Throws `std::invalid_argument` if there is none.
const QString& placeholderValue(IntlParams params, QStringView name);

/// Replaces each placeholder by its value in one pass, so braces inside a value stay as they are.
QString fillPlaceholders(QStringView text, IntlParams params);

} // namespace quarn
