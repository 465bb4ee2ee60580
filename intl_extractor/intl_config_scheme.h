#pragma once

#include "intl_extractor/locale.h"

namespace quarn {

class AppLocalizations;

/// What the run time needs of the application: its catalogues, and which of them is current.
class IntlConfigScheme {
public:
    virtual ~IntlConfigScheme() = default;

    /// The language that stands in for every unsupported one.
    virtual Locale defaultLocale() const = 0;
    virtual const Locale& locale() const = 0;
    virtual const AppLocalizations& localization() const = 0;
    virtual void setLocalization(const Locale& locale) = 0;

    /// Called each time a source text has no row.
    virtual void keyNotFound(const QString& source) = 0;
};

} // namespace quarn
