#include "intl_extractor/app_localizations.h"

#include "intl_extractor/intl_key.h"
#include "intl_extractor/placeholders.h"

#include <cstdlib>
#include <stdexcept>
#include <utility>

namespace quarn {
namespace {

/// Whether a whole number falls into the language's cardinal category "one" of the Unicode CLDR.
bool isSingular(QStringView language, qint64 count) {
    const qint64 lastTwoDigits = std::abs(count % 100);
    if (language == u"hr") {
        return lastTwoDigits % 10 == 1 && lastTwoDigits != 11;
    }
    if (language == u"sl") {
        return lastTwoDigits == 1;
    }
    return count == 1 || count == -1;
}

} // namespace

AppLocalizations::AppLocalizations(QString localeName) : m_localeName(std::move(localeName)) {}

void AppLocalizations::add(QStringView source, TextForms forms) {
    m_rows.emplace(intlKeyNumber(source), Row{std::move(forms), placeholdersOf(source)});
}

std::optional<QString> AppLocalizations::translate(QStringView source, IntlParams params,
                                                   std::optional<qint64> count) const {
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
                                            std::optional<qint64> count) const {
    if (forms.one.has_value() != count.has_value()) {
        throw std::invalid_argument(count ? "the text has no plural forms"
                                          : "the text has plural forms and needs a count");
    }
    if (count == 0 && forms.zero) {
        return *forms.zero;
    }
    return count && isSingular(m_localeName, *count) ? *forms.one : forms.other;
}

} // namespace quarn
