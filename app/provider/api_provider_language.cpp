/*
 * Holds the list of languages, chooses the one to show and picks texts in it. `localize` and
 * `localizeOld` both build on the choice that `language()` makes. A change of language is applied
 * to the student and the locale first, and is sent afterwards.
 */
#include "app/models/extensions/localized_text.h"
#include "app/models/records/entities.h"
#include "app/models/records/transfer.h"
#include "app/provider/api_provider.h"
#include "intl_extractor/intl_localizations.h"

namespace quarn {
namespace {

const QString kGerman = "de";

// Empty when no language has the id, which callers test.
Ref<V2Language> withId(const List<V2Language>& languages, const QString& id) {
    return languages.firstWhere(
        [&](const Ref<V2Language>& language) { return language->id == id; });
}

QString idOrGerman(const Ref<V2Language>& language) {
    return language ? language->id : kGerman;
}

} // namespace

Ref<V2Language> ApiProvider::language() const {
    for (const QString& id : {IntlLocalizations::locale().languageCode, kGerman}) {
        if (Ref<V2Language> found = withId(m_languages, id))
            return found;
    }
    // Neither the locale nor German is in the list. Before the list has arrived there is no first
    // entry either, and `idOrGerman` turns the empty result into "de".
    return m_languages.value(0);
}

std::optional<QString> ApiProvider::localize(const LocalizedText& texts) const {
    return textIn(texts, idOrGerman(language()));
}

std::optional<QString>
ApiProvider::localizeOld(const List<entity::Localization>& localizations) const {
    if (localizations.empty())
        return std::nullopt;
    const QString id = idOrGerman(language());
    const auto found = localizations.firstWhere(
        [&](const Ref<entity::Localization>& entry) { return entry->languageID == id; });
    // A text in another language is preferred to none; the check for an empty list above makes
    // `front()` valid.
    return (found ? found : localizations.front())->value;
}

Task<List<V2Language>> ApiProvider::getV2Languages() {
    m_languages = co_await ApiProviderBase::getV2Languages();
    notifyListeners();
    co_return m_languages;
}

Task<> ApiProvider::patchV2StudentLanguage(V2StudentLanguagePatch patch) {
    if (student()) {
        student()->languageID = patch.languageID;
        student()->secondaryLanguageID = patch.secondaryLanguageID;
    }
    IntlLocalizations::setLocale(patch.languageID);
    notifyListeners();
    co_await fetchCatalogs(ApiProviderBase::patchV2StudentLanguage(patch));
}

Task<> ApiProvider::patchV2StudentLanguagePreferred(QString languageCode) {
    // Leaves a choice that was already made alone: only a student with German and no second
    // language goes on.
    if (!student() || student()->languageID != kGerman || student()->secondaryLanguageID)
        co_return;
    V2StudentLanguagePatch patch{.languageID = kGerman};
    if (const Ref<V2Language> preferred = withId(m_languages, languageCode)) {
        // A language in which the exam cannot be taken only accompanies German.
        if (preferred->supportedExamLanguage)
            patch.languageID = preferred->id;
        else
            patch.secondaryLanguageID = preferred->id;
    }
    co_await patchV2StudentLanguage(patch);
}

} // namespace quarn
