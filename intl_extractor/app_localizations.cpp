/*
 * Finds the wording of one language for a source text and puts the values in. Rows are keyed by a
 * hash of the source text, and each keeps the placeholder names of that source, read once when the
 * row is added. A translation looks up the row, lets the count and the language pick the form,
 * checks that each of the source's placeholders has a value, and only then fills the form. A
 * missing row is an empty result, whereas wrong use throws.
 */
#include "intl_extractor/app_localizations.h"

#include "intl_extractor/intl_key.h"
#include "intl_extractor/placeholders.h"

#include <stdexcept>
#include <utility>

namespace quarn {
namespace {

// Tests the last digit but leaves out the teens: for 2 to 4, 22 passes, while 12 fails because its
// last two digits are neither below 12 nor above 14.
bool endsIn(qint64 digits, qint64 from, qint64 to) {
    return digits % 10 >= from && digits % 10 <= to &&
           (digits % 100 < 10 + from || digits % 100 > 10 + to);
}

} // namespace

PluralCategory pluralCategory(QStringView language, const PluralCount& count) {
    const qint64 integer = count.integerDigits();
    const bool whole = count.visibleDecimals() == 0;
    if (language == u"hr") {
        // "1 sat", "21 sat", "1,1 sat"; "2 sata", "1,3 sata"; "5 sati", "12 sati".
        if ((whole && endsIn(integer, 1, 1)) || endsIn(count.decimals(), 1, 1))
            return PluralCategory::one;
        // A whole number has 0 as its decimals, which neither range contains, so the second test
        // speaks only for numbers shown with decimals.
        if ((whole && endsIn(integer, 2, 4)) || endsIn(count.decimals(), 2, 4))
            return PluralCategory::few;
        return PluralCategory::other;
    }
    if (language == u"sl") {
        // "1 ura", "2 uri", "3 ure", "1,5 ure", "5 ur"; only the last two digits count.
        if (!whole)
            return PluralCategory::few;
        // 101 is `one` like 1, but 11 and 111 are `other`.
        switch (integer % 100) {
        case 1: return PluralCategory::one;
        case 2: return PluralCategory::two;
        case 3:
        case 4: return PluralCategory::few;
        default: return PluralCategory::other;
        }
    }
    // Every other language gets this rule. "1,0" is `other`, because a decimal is shown.
    return whole && integer == 1 ? PluralCategory::one : PluralCategory::other;
}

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
    // The names come from the source text, so a row whose source has none returns its wording
    // without a search for braces.
    return placeholders.isEmpty() ? text : fillPlaceholders(text, params);
}

const QString& AppLocalizations::chooseForm(const TextForms& forms,
                                            std::optional<PluralCount> count) const {
    // The `one` form alone marks a row as plural.
    if (forms.one.has_value() != count.has_value()) {
        throw std::invalid_argument(count ? "the text has no plural forms"
                                          : "the text has plural forms and needs a count");
    }
    // This goes before the language's rule, which would never ask for a zero form.
    if (count && count->isZero() && forms.zero) {
        return *forms.zero;
    }
    if (!count)
        return forms.other;
    const std::optional<QString>* form = nullptr;
    switch (pluralCategory(m_localeName, *count)) {
    case PluralCategory::one: form = &forms.one; break;
    case PluralCategory::two: form = &forms.two; break;
    case PluralCategory::few: form = &forms.few; break;
    case PluralCategory::other: return forms.other;
    }
    // A catalogue must give each form of its language; one that does not is told by its test.
    return form->has_value() ? **form : forms.other;
}

} // namespace quarn
