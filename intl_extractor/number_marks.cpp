/*
 * Derives the decimal mark from the current language, so it needs `IntlLocalizations::init` first.
 */
#include "intl_extractor/number_marks.h"

#include "intl_extractor/intl_localizations.h"

namespace quarn {

NumberMarks numberMarks() {
    return IntlLocalizations::locale().languageCode == u"en" ? kDecimalPoint : kDecimalComma;
}

} // namespace quarn
