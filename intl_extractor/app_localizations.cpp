#include "intl_extractor/app_localizations.h"

#include "intl_extractor/intl_key.h"
#include "intl_extractor/placeholders.h"

#include <stdexcept>
#include <utility>

namespace quarn {
namespace {

/// Whether a count falls into the language's cardinal category "one" of the Unicode CLDR.
bool isSingular(QStringView language, const PluralCount& count) {
    const qint64 integer = count.integerDigits();
    const bool whole = count.visibleDecimals() == 0;
    if (language == u"hr") {
        const auto endsInOne = [](qint64 digits) { return digits % 10 == 1 && digits % 100 != 11; };
        return (whole && endsInOne(integer)) || endsInOne(count.decimals());
    }
    if (language == u"sl") {
        return whole && integer % 100 == 1;
    }
    return whole && integer == 1;
}

} // namespace

AppLocalizations::AppLocalizations(QString localeName) : m_localeName(std::move(localeName)) {}

void AppLocalizations::add(QStringView source, TextForms forms) {
    m_rows.emplace(intlKeyNumber(source), Row{std::move(forms), placeholdersOf(source)});
}

std::optional<QString> AppLocalizations::translate(QStringView source, IntlParams params,
                                                   std::optional<PluralCount> count) const {
    const auto found = m_rows.find(intlKeyNumber(source));
    if (found == m_rows.end()) {
        return std::nullopt;
    }
    const auto& [forms, placeholders] = found->second;
    const QString& text = chooseForm(forms, count);
    // A zero form shows no value; a forgotten one must not hide until the count changes.
    for (const QString& name : placeholders) {
        placeholderValue(params, name);
    }
    return placeholders.isEmpty() ? text : fillPlaceholders(text, params);
}

const QString& AppLocalizations::chooseForm(const TextForms& forms,
                                            std::optional<PluralCount> count) const {
    if (forms.one.has_value() != count.has_value()) {
        throw std::invalid_argument(count ? "the text has no plural forms"
                                          : "the text has plural forms and needs a count");
    }
    if (count && count->isZero() && forms.zero) {
        return *forms.zero;
    }
    return count && isSingular(m_localeName, *count) ? *forms.one : forms.other;
}

} // namespace quarn
