#include "app/screens/homepage/settings_tab/catalog_settings.h"

#include "app/models/records/catalog.h"
#include "app/provider/api_provider.h"
#include "app/screens/homepage/settings_tab/info_card.h"
#include "app/widgets/dialogs/banner_dialog.h"
#include "app/widgets/dialogs/error_dialog.h"
#include "app/widgets/page/simple_page.h"
#include "core/format.h"
#include "intl_extractor/intl.h"
#include "ui/controls/list_tile.h"
#include "ui/kit.h"

namespace quarn {
namespace {

QString titleOf(const V2QuestionCatalogVersion& version, const V2QuestionCatalog& catalog,
                DateTime now) {
    if (version.validFrom > now)
        return intl("Kommende Prüfungsfragen");
    const bool isSuperseded = std::ranges::any_of(catalog.versions, [&](const auto& other) {
        return other->validFrom > version.validFrom && other->validFrom <= now;
    });
    return isSuperseded ? intl("Frühere Prüfungsfragen") : intl("Aktuelle Prüfungsfragen");
}

Task<> choose(Context& context, qint64 catalogId, qint64 versionId) {
    try {
        co_await context.of<ApiProvider>().patchV2StudentQuestionCatalog(catalogId, versionId);
        context.route().close();
    } catch (const std::exception& failure) {
        DialogExtension::handle(failure);
    }
}

Elements versionTiles(Context& context, const V2QuestionCatalog& catalog) {
    const DateTime now = DateTime::now();
    const auto chosen = catalog.versions.firstWhere([](const auto& it) { return it->selected; });
    return each(catalog.versions, [&](const Ref<V2QuestionCatalogVersion>& version) {
        const QString day = kGermanDayFormat.format(version->validFrom.toVienna());
        return RadioListTile{
            .title = titleOf(*version, catalog, now),
            .subtitle = version->validFrom < now ? intl("Gültig seit {value}", {{"value", day}})
                                                 : intl("Gültig ab {value}", {{"value", day}}),
            .selected = version == chosen,
            .onTap = [&context, catalogId = catalog.id,
                      id = version->id] { launch(choose(context, catalogId, id)); },
            .dense = true,
            .radii = 12};
    });
}

Element describedCatalog(Context& context, const V2QuestionCatalog& catalog) {
    QStringList modules;
    for (const auto& model : catalog.examModels)
        modules.append(context.of<ApiProvider>().localize(model->abbreviations).value_or(""));
    return Column{
        SectionHeading{intl("Katalog {value}", {{"value", catalog.designation}})},
        Padding{{16, 0, 16, 8},
                Text{i18nPlural("Betrifft die Module {text}", {{"text", modules.join(", ")}},
                                modules.size())}},
        versionTiles(context, catalog),
    };
}

} // namespace

Element CatalogSettingsContent::build(Context& context) const {
    const List<V2QuestionCatalog>& catalogs = context.watch<ApiProvider>().questionCatalogs();
    if (!inDialog) {
        return Column{
            InfoCard{
                intl("Info"),
                intl(
                    "Sobald neue Prüfungsfragen erscheinen, stehen sie dir hier für eine gewisse Übergangszeit zur Auswahl.")},
            each(catalogs,
                 [&](const auto& catalog) { return describedCatalog(context, *catalog); })};
    }
    const auto withChoice = catalogs.where([](const auto& it) { return it->versions.size() > 1; });
    if (withChoice.isEmpty())
        return Text{.text = intl("Keine Katalogeinstellungen verfügbar."),
                    .align = TextAlign::center};
    return Column{
        {.spacing = 8}, each(withChoice, [&](const auto& catalog) {
            return Column{
                Padding{{16, 8, 16, 0}, Text{catalog->designation, {.weight = QFont::DemiBold}}},
                versionTiles(context, *catalog)};
        })};
}

Element CatalogSettingsTab::build(Context&) const {
    return SimplePage{intl("Prüfungsfragen"), CatalogSettingsContent{}};
}

Element QuestionCatalogDialog::build(Context&) const {
    return BannerDialog{.kind = MessageKind::question,
                        .title = intl("Prüfungsfragen"),
                        .text = intl("Wähle die Fragen aus die zu deinem Prüfungsdatum passen"),
                        .image = "assets/banner/banner_4_stop_police.svg",
                        .body = CatalogSettingsContent{true},
                        .button = BannerDialogButton{intl("Fertig")}};
}

} // namespace quarn
