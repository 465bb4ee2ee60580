#pragma once

#include <QString>

namespace quarn {

/// A language with an optional country, such as "de" with "AT".
struct Locale {
    QString languageCode;
    QString countryCode = {};

    /// "de", or "de-AT" when there is a country.
    QString toLanguageTag() const {
        return countryCode.isEmpty() ? languageCode : QString(languageCode + u'-' + countryCode);
    }

    bool operator==(const Locale&) const = default;
};

} // namespace quarn
