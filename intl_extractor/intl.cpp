/*
 * Turns placeholder values into text as the parameters are built, and hands both kinds of
 * translation to the configuration of the process.
 */
#include "intl_extractor/intl.h"

#include "intl_extractor/intl_localizations.h"

#include <QLocale>

namespace quarn {

IntlParam::IntlParam(const char* placeholder, QAnyStringView text)
    : name(placeholder), value(text.toString()) {}

// Writes the fewest digits that give the same double back, and never an exponent: 0.5 becomes
// "0.5".
IntlParam::IntlParam(const char* placeholder, double number)
    : name(placeholder), value(QString::number(number, 'f', QLocale::FloatingPointShortest)) {}

QString intl(QAnyStringView source, IntlParams params) {
    return IntlLocalizations::i18n(source, params);
}

QString i18nPlural(QAnyStringView source, IntlParams params, PluralCount count) {
    return IntlLocalizations::i18nPlural(source, params, count);
}

} // namespace quarn
