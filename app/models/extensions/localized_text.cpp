/*
 * Looks up the wanted language and then "de"; an entry with an empty text still counts as found.
 */
#include "app/models/extensions/localized_text.h"

namespace quarn {

std::optional<QString> textIn(const LocalizedText& text, const QString& languageID) {
    for (const QString& language : {languageID, QStringLiteral("de")}) {
        if (const QString* found = text.find(language))
            return *found;
    }
    return std::nullopt;
}

} // namespace quarn
