#include "app/screens/homepage/settings_tab/language_settings.h"

#include "app/learning/question_calculator.h"
#include "app/models/records/catalog.h"
#include "app/models/records/languages.h"
#include "app/models/records/profile.h"
#include "app/provider/api_provider.h"
#include "app/screens/homepage/settings_tab/info_card.h"
#include "app/widgets/dialogs/error_dialog.h"
#include "app/widgets/glyphs.h"
#include "app/widgets/page/error_screen.h"
#include "app/widgets/page/simple_page.h"
#include "app/widgets/quarn_snack_bar.h"
#include "intl_extractor/intl.h"
#include "ui/basic/intl_text.h"
#include "ui/controls/list_tile.h"
#include "ui/kit.h"

namespace quarn {
namespace {

constexpr qint64 kMopedExamModelId = 55;

QString nameOf(const V2Language& language, const QString& inLanguageId) {
    const QString* const name = language.designations.find(inLanguageId);
    return name ? *name : language.id.toUpper();
}

class LanguageSettingsContentState : public State<LanguageSettingsContent> {
    Element build() override {
        if (!watch(api()).student())
            return ErrorCard{"student is null"};
        if (!api().language())
            return ErrorCard{"language is null"};
        if (props().compact)
            return Column{examLanguages()};
        return Column{hints(), SectionHeading{intl("Offizielle Prüfungssprache")},
                      separated(examLanguages(), Divider{1}),
                      SectionHeading{intl("Zusätzliche Übersetzung")},
                      separated(translations(), Divider{1})};
    }

    Element hints() const {
        const auto moped = api().questionCalculator().examModelByID(kMopedExamModelId);
        const InfoCard warning{
            intl("Achtung!"),
            intl(
                "Die Prüfungsfragen für Moped gibt es in der offiziellen Prüfung nur auf Deutsch."),
            true};
        const InfoCard info{
            intl("Info"),
            intl(
                "Du kannst bei der theoretischen Prüfung nur in den offiziellen Sprachen antreten. Falls du am Lernen der Sprache bist, kannst du eine Übersetzung aktivieren, die unterhalb der offiziellen Sprache angezeigt wird, aber bitte beachte dass es bei der echten Prüfung diese Übersetzungen nicht gibt.")};
        return Row{{.spacing = 8, .cross = Cross::stretch},
                   when(moped && !moped->doneSince, Expanded{warning}),
                   Expanded{info, 2}};
    }

    Elements examLanguages() {
        const auto second = api().student()->secondaryLanguageID;
        return each(
            api().languages().where([](const auto& it) { return it->supportedExamLanguage; }),
            [&](const auto& language) {
                return tile(*language, language == api().language(), {language->id, second});
            });
    }

    Elements translations() {
        const QString first = api().language()->id;
        const auto second = api().student()->secondaryLanguageID;
        Elements tiles{RadioListTile{.title = intl("Keine Übersetzung anzeigen"),
                                     .selected = !second,
                                     .onTap = [this, first] { launch(change({first, {}})); }}};
        for (const auto& language : api().languages())
            tiles.push_back(tile(*language, language->id == second, {first, language->id}));
        return tiles;
    }

    Element tile(const V2Language& language, bool selected, const V2StudentLanguagePatch& choice) {
        return RadioListTile{.title = Row{{.spacing = 8},
                                          QuarnEmoji{language.emoji, 18},
                                          Text{nameOf(language, language.id)}},
                             .subtitle = nameOf(language, api().language()->id),
                             .selected = selected,
                             .onTap = [this, choice] { launch(change(choice)); }};
    }

    Task<> change(V2StudentLanguagePatch patch) {
        if (std::exchange(m_busy, true))
            co_return;
        // Shown while the language changes, so it reads in the new one too.
        showQuarnSnackbar(*this, MessageKind::notice, IntlText{"Inhalte werden geladen..."});
        try {
            co_await api().patchV2StudentLanguage(patch);
        } catch (const std::exception& failure) {
            DialogExtension::handle(failure);
        }
        m_busy = false;
    }

    ApiProvider& api() const { return of<ApiProvider>(); }

    bool m_busy = false;
};

} // namespace

Element LanguageSettingsTab::build(Context&) const {
    return SimplePage{intl("Sprache"), LanguageSettingsContent{}};
}

StatePtr LanguageSettingsContent::createState() const {
    return std::make_unique<LanguageSettingsContentState>();
}

} // namespace quarn
