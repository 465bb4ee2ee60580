/*
 * Holds the current locale and a pointer to its texts, which belong to the catalogue map. A call
 * of prepare before construction lets the constructor pick up a reading that is already under way.
 */
#include "app/intl/intl_config.h"

#include "app/intl/catalogues.h"
#include "core/log.h"
#include "intl_extractor/intl_localizations.h"

namespace quarn {
namespace {

Locale german() {
    return {QStringLiteral("de")};
}

} // namespace

IntlConfig::IntlConfig() {
    setLocalization(defaultLocale());
}

void IntlConfig::prepare() {
    prepareAppLocalizations(german());
}

Locale IntlConfig::defaultLocale() const {
    return german();
}

void IntlConfig::setLocalization(const Locale& locale) {
    m_locale = locale;
    // An unsupported locale still becomes m_locale, while the texts stay as they were. German has
    // to be supported, since otherwise the constructor would leave m_localization null.
    if (IntlLocalizations::isSupported(locale)) {
        m_localization = &lookupAppLocalizations(locale);
        m_toolkitTexts.use(locale.languageCode);
    }
}

void IntlConfig::keyNotFound(const QString& source) {
    if (!m_printedMissingTexts.contains(source)) {
        m_printedMissingTexts.insert(source);
        printToConsole(QStringLiteral("Translation for [%1] not found").arg(source));
    }
}

} // namespace quarn
