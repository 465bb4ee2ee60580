/*
 * Draws one drive as a card, with an icon for the road condition beside the date, distance, route,
 * badges and warnings. The build method settles the colours first and hands them on as a Ground,
 * because details and warning must pick inks that read on the card as it is finally seen, tinted
 * for an invalid drive and faded for a dimmed one. Without a logbook nothing is drawn, since car
 * and companion are looked up there by id.
 */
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
#include "ui/theme/state_layers.h"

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

// Gives an empty text when nothing is missing, which warning turns into no row at all. With the
// companion's signature alone it asks for the learner's, with neither it says that both are
// missing. With the learner's alone it names the companion, or says Begleiter when the record was
// not found or has no first name.
QString missingSignatures(const V2LogbookEntry& entry, const Ref<V2LogbookCompanion>& companion) {
    if (entry.signatureCompanion)
        return entry.signatureStudent ? QString() : intl("Deine Unterschrift fehlt");
    if (!entry.signatureStudent)
        return intl("Unterschriften fehlen");
    const bool named = companion && !companion->firstname.isEmpty();
    return intl("Unterschrift von {companion} fehlt",
                {{"companion", named ? companion->firstname : intl("Begleiter")}});
}

/// What a card stands on: a dimmed card is faded into the page, its texts with it.
struct Ground {
    QColor card;
    QColor page;
    double opacity = 1;

    /// `color` as a text that reads on the card as it is seen, with room for the card's films of
    /// hover and press to show beneath it.
    QColor legible(const QColor& color) const {
        const QColor seen = mix(page, card, opacity);
        // Fading pulls text and card towards the page and so brings them closer to each other. The
        // contrast asked of the unfaded pair therefore rises in steps of 0.25 until the faded pair
        // meets kContrastUnderStateLayers. The loop ends at 21, the contrast of black on white, as
        // no pair can have more.
        for (double minimum = kContrastUnderStateLayers; minimum < 21; minimum += 0.25) {
            const QColor text = legibleOn(color, card, minimum);
            if (contrastRatio(mix(page, alphaBlend(text, card), opacity), seen) >=
                kContrastUnderStateLayers)
                return text;
        }
        // No variant of the wanted colour was enough, so it is given up for one chosen by the
        // faded card alone.
        return readableOn(seen);
    }
};

Element warning(const QString& text, const Ground& ground) {
    const QColor red = ground.legible(kSystemRed);
    return when(!text.isEmpty(),
                Row{{.spacing = 3},
                    Icon{Icons::error, red, 14},
                    Flexible{Text{text, {.color = red, .size = 12, .weight = QFont::Medium}}}});
}

Element details(const V2LogbookEntry& entry, const V2Logbook& logbook, const Ground& ground,
                const ColorScheme& colors) {
    // An id without a match leaves the Ref empty. The badges below are therefore built in lambdas,
    // so that *car and *companion are read only where a record was found.
    const auto car =
        logbook.cars.firstWhere([&](const auto& one) { return one->id == entry.carID; });
    const auto companion = logbook.companions.firstWhere(
        [&](const auto& one) { return one->id == entry.companionID; });
    const double kilometers = LogbookEntryCalculations::totalKilometers(entry);
    // A badge writes in the primary colour, or in white in a dark theme.
    const QColor badgeInk =
        ground.legible(colors.brightness == Brightness::light ? colors.primary : Colors::white);
    return Column{
        {.spacing = 4},
        Row{Expanded{Text{kGermanDateFormat.format(entry.date.toLocal().toQDateTime()),
                          {.weight = QFont::Medium}}},
            Text{wholeKilometers(kilometers) + " km",
                 {.color = kilometers == 0 ? ground.legible(kSystemRed) : QColor(),
                  .weight = QFont::Medium}}},
        Text{entry.waypoints.join(" - ")},
        Wrap{{.spacing = 4, .runSpacing = 4},
             when(car,
                  [&] {
                      return SimpleBadge{.label = LogbookCarExtension::displayName(*car),
                                         .icon = Icons::directionsCar,
                                         .foreground = badgeInk};
                  }),
             when(companion,
                  [&] {
                      return SimpleBadge{.label = LogbookCompanionExtension::name(*companion),
                                         .icon = Icons::person,
                                         .foreground = badgeInk};
                  })},
        when(entry.invalid, warning(entry.invalidReason.value_or(""), ground)),
        warning(missingSignatures(entry, companion), ground),
    };
}

} // namespace

Element LogbookEntryListCard::build(Context& context) const {
    const Ref<V2Logbook>& logbook = context.of<ApiProvider>().logbook();
    if (!logbook)
        return {};
    const Theme& theme = context.theme();
    const QColor page = theme.scaffoldColor();
    // Blended into the page here, because the contrast sums need one solid colour: over a white
    // page the tint comes to about 255, 216, 214.
    const QColor tinted = alphaBlend(withOpacity(kSystemRed, 0.2), page);
    // For a valid drive the Card below is given no colour of its own. The one it then draws has to
    // be theme.cardColor(), or the texts are fitted to the wrong ground.
    const Ground ground{entry->invalid ? tinted : theme.cardColor(), page, dimmed ? 0.8 : 1};
    return Opacity{
        ground.opacity,
        Card{.color = entry->invalid ? tinted : QColor(),
             .radii = radii,
             .padding = {16, 12},
             .onTap = [&context,
                       entry = entry] { context.navigator().push(LogbookEntryScreen{entry}); },
             .child = Row{{.spacing = 16},
                          RoadConditionIcon::fromRoadCondition(entry->roadConditions.value(0)),
                          Expanded{details(*entry, *logbook, ground, theme.colors)}}}};
}

} // namespace quarn
