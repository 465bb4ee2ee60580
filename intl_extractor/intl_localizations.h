#pragma once

#include "intl_extractor/intl.h"
#include "intl_extractor/locale.h"
#include "intl_extractor/locale_stream.h"

#include <QLocale>

#include <functional>
#include <memory>
#include <span>

namespace quarn {

class IntlConfigScheme;

/// The current language of the process. It lives in memory only and belongs to the UI thread.
/// Whatever needs the configuration throws `std::logic_error` before `init`.
namespace IntlLocalizations {

/// Gives the system's locale in the form "de_AT".
using SystemLocaleName = std::function<QString()>;

/// Installs the configuration, chooses the language by the system and follows the system's
/// changes from then on. Without `systemLocaleName` it asks Qt.
void init(std::unique_ptr<IntlConfigScheme> config, SystemLocaleName systemLocaleName = {});

/// de, en, hr and sl, without country.
std::span<const Locale> supportedLocales();
bool isSupported(const Locale& locale);

Locale locale();

/// The current language for dates and the names of months and weekdays. It is Qt's default locale
/// too, so layers below this one get it from `QLocale()`.
QLocale qLocale();

/// Switches the language and announces it. An unsupported locale gives German.
void setLocale(const Locale& locale);
void setLocale(QAnyStringView languageCode);

/// Switches to the system's language, or to German if that is unsupported, and returns the choice.
Locale setPossibleLocaleBySystem();
/// The code of the system's language, supported or not.
QString preferredLanguage();

LocaleStream& stream();

/// What `intl` and `i18nPlural` in intl.h stand for.
QString i18n(QAnyStringView source, IntlParams params);
QString i18nPlural(QAnyStringView source, IntlParams params, PluralCount count);

} // namespace IntlLocalizations
} // namespace quarn
