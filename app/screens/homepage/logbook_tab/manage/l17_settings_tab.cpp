/*
 * Builds the settings page from the logbook that ApiProvider holds: a list of cars, a list of
 * companions and, behind a feature flag, a card for signing the application. The page watches the
 * provider and passes each record to a card, which picks the entries that refer to it and sums up
 * their kilometres. Taps push a form for the record, or an empty form for adding one. Signatures
 * take another way: the signature screen hands back a PNG, which is cropped and uploaded through a
 * member function of the provider.
 */
#include "app/screens/homepage/logbook_tab/manage/l17_settings_tab.h"

#include "app/models/extensions/logbook.h"
#include "app/models/features.h"
#include "app/models/records/logbook.h"
#include "app/provider/api_provider.h"
#include "app/screens/homepage/logbook_tab/logbook_look.h"
#include "app/screens/homepage/logbook_tab/manage/car_editing.h"
#include "app/screens/homepage/logbook_tab/manage/companion_persist_screen.h"
#include "app/screens/homepage/logbook_tab/manage/companion_request.h"
#include "app/screens/homepage/logbook_tab/manage/persist_frames.h"
#include "app/widgets/page/simple_app_bar.h"
#include "app/widgets/signature/signature_screen.h"
#include "intl_extractor/intl.h"
#include "ui/controls/buttons.h"
#include "ui/controls/card.h"
#include "ui/controls/simple_card.h"
#include "ui/kit.h"
#include "ui/pictures/image_transform.h"

namespace quarn {
namespace {

// The callback copies the page but only refers to the context, so it may run only while that
// context lives. A page built without a record, such as CompanionPersistScreen{}, opens as the
// form for adding one.
Callback opening(Context& context, const Element& page) {
    return [&context, page] {
        context.navigator().push(Route{.page = page, .fullscreenDialog = true});
    };
}

// With no onAdd the button is hidden but its space is kept, so the header has the same layout with
// and without it.
struct SectionHeader {
    QString title;
    Callback onAdd;

    Element build(Context& context) const {
        return Padding{
            {4, 16, 0, 4},
            Row{Expanded{
                    Text{title, TextStyle::titleLarge.bold().withColor(context.colors().primary)}},
                Visibility{.visible = bool(onAdd),
                           .keepsSpace = true,
                           .child = TextButton{
                               .label = intl("Hinzufügen"), .icon = Icons::add, .onTap = onAdd}}}};
    }
};

// The look that car and companion cards share. It expects entries that are already filtered to the
// one record, and adds them up at every build.
struct EntityStatsCard {
    IconData icon;
    QString title;
    QString subtitle;
    List<V2LogbookEntry> entries;
    Callback onTap;
    Radii radii;

    Element build(Context& context) const {
        const ColorScheme& colors = context.colors();
        double kilometers = 0;
        for (const auto& entry : entries)
            kilometers += LogbookEntryCalculations::totalKilometers(*entry);
        // An empty subtitle drops the brackets: "Golf" and "W 1" give "Golf (W 1)", "Golf" alone
        // stays "Golf". Both texts go into one arg call, which fills the places in a single pass,
        // so a "%2" typed into a title is left as it is.
        const Element texts = Column{
            Text{.text = subtitle.isEmpty() ? title : QString("%1 (%2)").arg(title, subtitle),
                 .style = TextStyle::titleMedium,
                 .maxLines = 1},
            Text{
                QString("%1 km in %2 Fahrten").arg(wholeKilometers(kilometers)).arg(entries.size()),
                {.color = colors.onSurfaceVariant}}};
        return Card{.radii = radii,
                    .padding = 16,
                    .onTap = onTap,
                    .child = Row{{.spacing = 16},
                                 Box{.color = withOpacity(colors.primary, 0.12),
                                     .radii = kPill,
                                     .padding = 10,
                                     .child = Icon{icon, colors.primary}},
                                 Expanded{texts},
                                 Icon{Icons::chevronRight, colors.onSurfaceVariant}}};
    }
};

// Reads the logbook without a null check. That holds because L17SettingsTab makes these cards from
// the lists of a loaded logbook, and its empty stand-by logbook yields no cards.
struct CarCard {
    Ref<V2LogbookCar> car;
    Radii radii;

    Element build(Context& context) const {
        // The display name can be the licence plate itself; the subtitle is then left empty so
        // that the plate does not appear twice.
        const QString name = LogbookCarExtension::displayName(*car);
        return EntityStatsCard{.icon = Icons::directionsCar,
                               .title = name,
                               .subtitle =
                                   name == car->licensePlate ? QString() : car->licensePlate,
                               .entries = context.of<ApiProvider>().logbook()->entries.where(
                                   [this](const auto& entry) { return entry->carID == car->id; }),
                               .onTap = opening(context, CarPersistScreen{car}),
                               .radii = radii};
    }
};

// Matches entries by companionID and relies on a loaded logbook just as CarCard does. It sets no
// subtitle, so the title stands without brackets.
struct CompanionCard {
    Ref<V2LogbookCompanion> companion;
    Radii radii;

    Element build(Context& context) const {
        return EntityStatsCard{
            .icon = Icons::person,
            .title = LogbookCompanionExtension::name(*companion),
            .entries = context.of<ApiProvider>().logbook()->entries.where(
                [this](const auto& entry) { return entry->companionID == companion->id; }),
            .onTap = opening(context, CompanionPersistScreen{companion}),
            .radii = radii};
    }
};

// RecordCard is named by the caller and Record is deduced from the list. A card type must take the
// record and then the radii as its first two members, in that order. An empty list gives the text
// `none` instead of a column.
template <class RecordCard, class Record>
Element cardGroup(Context& context, const List<Record>& records, const QString& none) {
    if (records.isEmpty())
        return Padding{{4, 8}, Text{none, {.color = context.colors().onSurfaceVariant}}};
    return Column{{.spacing = 4}, each(records, [&](const Ref<Record>& record, int index) {
                      return RecordCard{record, groupRadii(index, records.size())};
                  })};
}

using SignatureUpload = Task<Ref<V2Logbook>> (ApiProvider::*)(QByteArray);

// Takes the drawing by value, because the coroutine can still be running when the screen's PNG is
// gone. If cropping yields nothing, no upload is made and the task still ends as a success, so no
// error is shown.
Task<> uploadSignature(ApiProvider& api, SignatureUpload upload, QByteArray drawing) {
    if (const auto cropped = co_await cropTransparentSpace(drawing))
        co_await (api.*upload)(*cropped);
}

// The member pointer is all that tells the learner's signature from the parent's; screen, cropping
// and error handling are the same for both.
Element signButton(Context& context, const QString& label, SignatureUpload upload) {
    const SignatureScreen screen{
        .title = intl("Antrag"),
        .onSave = [&api = context.of<ApiProvider>(), upload](const QByteArray& png) {
            // Returns to the signature screen at once while the upload goes on; a failure appears
            // in the error dialog.
            launch(runReportingFailure(uploadSignature(api, upload, png)));
        }};
    return FilledButton{.label = label, .icon = Icons::draw, .onTap = [&context, screen] {
                            context.navigator().push(screen);
                        }};
}

Element applicationReadyCard(Context& context) {
    return SimpleCard{
        .title = intl("Antrag fertig machen"),
        .child = Column{
            {.spacing = 16},
            Text{intl("Wenn du deine Begleiter hinterlegt hast, alle Daten ausgefüllt sind und "
                      "diese unterschrieben haben, kannst du hier deinen Antrag unterschreiben und "
                      "wir senden den schnellstmöglich zur zuständigen Behörde damit du bald "
                      "losfahren kannst.")},
            Column{{.spacing = 8, .cross = Cross::end},
                   signButton(context, "Deine Unterschrift",
                              &ApiProvider::patchV2StudentLogbookApplicantSignature),
                   signButton(context, "Erziehungsberechtigter",
                              &ApiProvider::patchV2StudentLogbookParentSignature)},
        }};
}

} // namespace

Element L17SettingsTab::build(Context& context) const {
    const ApiProvider& api = context.watch<ApiProvider>();
    // Before the logbook is there, an empty one takes its place, so the page shows both headers
    // with their "none" texts.
    const V2Logbook logbook = api.logbook() ? *api.logbook() : V2Logbook();
    // With 0 or 1 companions there is room; with 2 the callback below is null and the add button
    // disappears. Cars have no such limit here.
    const bool hasRoom = logbook.companions.size() < kMaxCompanions;
    const Element content = Column{
        when(api.isFeatureEnabled(Features::logbookAdvancedCompanions),
             applicationReadyCard(context)),
        SectionHeader{intl("Autos"), opening(context, CarPersistScreen{})},
        cardGroup<CarCard>(context, logbook.cars, "Keine Autos hinterlegt"),
        SectionHeader{intl("Begleiter"),
                      hasRoom ? opening(context, CompanionPersistScreen{}) : nullptr},
        cardGroup<CompanionCard>(context, logbook.companions, "Keine Begleiter hinterlegt"),
    };
    return Scaffold{.appBar = SimpleAppBar{.title = Text{intl("Fahrtenbuch verwalten")}},
                    .body = ScrollView{.padding = 16, .child = MaxWidth{content}}};
}

} // namespace quarn
