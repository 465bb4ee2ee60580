#include "app/screens/homepage/logbook_tab/list/logbook_entry_list_card.h"

#include "app/models/extensions/logbook.h"
#include "app/models/records/logbook.h"
#include "app/provider/api_provider.h"
#include "app/screens/homepage/logbook_tab/drive/logbook_entry_screen.h"
#include "app/screens/homepage/logbook_tab/logbook_look.h"
#include "core/format.h"
#include "intl_extractor/intl.h"
#include "ui/controls/card.h"
#include "ui/controls/simple_blocks.h"
#include "ui/kit.h"

namespace quarn {
namespace {

struct RoadConditionIcon {
    IconData icon;
    QColor color;

    static RoadConditionIcon fromRoadCondition(const QString& key) {
        if (key == "wet")
            return {Icons::waterDrop, argb(0xFF2962FF)};
        if (key == "snow")
            return {Icons::acUnit, argb(0xFF40C4FF)};
        return {Icons::wbSunny, Colors::orange};
    }

    Element build(Context&) const {
        return Box{.color = withAlpha(color, 50),
                   .radii = kPill,
                   .padding = 8,
                   .child = Icon{icon, color}};
    }
};

QString missingSignatures(const V2LogbookEntry& entry, const Ref<V2LogbookCompanion>& companion) {
    if (entry.signatureCompanion)
        return entry.signatureStudent ? QString() : intl("Deine Unterschrift fehlt");
    if (!entry.signatureStudent)
        return intl("Unterschriften fehlen");
    const bool named = companion && !companion->firstname.isEmpty();
    return intl("Unterschrift von {companion} fehlt",
                {{"companion", named ? companion->firstname : intl("Begleiter")}});
}

Element warning(const QString& text) {
    return when(
        !text.isEmpty(),
        Row{{.spacing = 3},
            Icon{Icons::error, kSystemRed, 14},
            Flexible{Text{text, {.color = kSystemRed, .size = 12, .weight = QFont::Medium}}}});
}

Element details(const V2LogbookEntry& entry, const V2Logbook& logbook) {
    const auto car =
        logbook.cars.firstWhere([&](const auto& one) { return one->id == entry.carID; });
    const auto companion = logbook.companions.firstWhere(
        [&](const auto& one) { return one->id == entry.companionID; });
    const double kilometers = LogbookEntryCalculations::totalKilometers(entry);
    return Column{
        {.spacing = 4},
        Row{Expanded{Text{kGermanDateFormat.format(entry.date.toLocal().toQDateTime()),
                          {.weight = QFont::Medium}}},
            Text{wholeKilometers(kilometers) + " km",
                 {.color = kilometers == 0 ? kSystemRed : QColor(), .weight = QFont::Medium}}},
        Text{entry.waypoints.join(" - ")},
        Wrap{{.spacing = 4, .runSpacing = 4},
             when(car,
                  [&] {
                      return SimpleBadge{LogbookCarExtension::displayName(*car),
                                         Icons::directionsCar};
                  }),
             when(companion,
                  [&] {
                      return SimpleBadge{LogbookCompanionExtension::name(*companion),
                                         Icons::person};
                  })},
        when(entry.invalid, warning(entry.invalidReason.value_or(""))),
        warning(missingSignatures(entry, companion)),
    };
}

} // namespace

Element LogbookEntryListCard::build(Context& context) const {
    const Ref<V2Logbook>& logbook = context.of<ApiProvider>().logbook();
    if (!logbook)
        return {};
    const QColor tinted = alphaBlend(withOpacity(kSystemRed, 0.2), context.theme().scaffoldColor());
    return Opacity{
        dimmed ? 0.8 : 1,
        Card{.color = entry->invalid ? tinted : QColor(),
             .radii = radii,
             .padding = {16, 12},
             .onTap = [&context,
                       entry = entry] { context.navigator().push(LogbookEntryScreen{entry}); },
             .child = Row{{.spacing = 16},
                          RoadConditionIcon::fromRoadCondition(entry->roadConditions.value(0)),
                          Expanded{details(*entry, *logbook)}}}};
}

} // namespace quarn
