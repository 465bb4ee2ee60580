#pragma once

#include "intl_extractor/plural_count.h"

#include <QAnyStringView>
#include <QString>

#include <concepts>
#include <initializer_list>

namespace quarn {

/// The value of one named placeholder. Numbers appear in plain decimal form; pass a formatted text
/// for anything else.
struct IntlParam {
    IntlParam(const char* placeholder, QAnyStringView text);
    IntlParam(const char* placeholder, double number);
    template <std::integral Integer>
    IntlParam(const char* placeholder, Integer number)
        : name(placeholder), value(QString::number(number)) {}

    QLatin1StringView name;
    QString value;
};

using IntlParams = std::initializer_list<IntlParam>;

/// The text in the current language for a German source text:
/// `intl("Hallo {firstname}!", {{"firstname", name}})`. If no catalogue has the text, or a value is
/// missing, this is reported on the console and the source text comes back unchanged.
QString intl(QAnyStringView source, IntlParams params = {});

/// As `intl`, for a text with plural forms, which is named by its German plural. The count only
/// chooses the form; a number that the text shows is a placeholder like any other. Where that
/// number is rounded or has decimals, the count is `PluralCount::shown` of the same figures.
QString i18nPlural(QAnyStringView source, IntlParams params, PluralCount count);

} // namespace quarn
