/*
 * Lists the school's practice areas and opens a bottom sheet with the details of the one tapped.
 * The list comes from the education in the provider's store, and a tap passes the area's `Ref` on
 * to the sheet. The sheet leaves the location to `PracticeAreaLocation`, which decides from the
 * text alone whether to draw a map or a row that opens an external page.
 */
#include "app/screens/homepage/drivingschool_tab/practice_areas.h"

#include "app/geo/coordinate_text.h"
#include "app/models/records/education.h"
#include "app/provider/api_provider.h"
#include "app/widgets/external_links.h"
#include "app/widgets/map/clickable_dynamic_map.h"
#include "app/widgets/page/simple_app_bar.h"
#include "core/web_address.h"
#include "intl_extractor/intl.h"
#include "ui/controls/card.h"
#include "ui/controls/dialog.h"
#include "ui/controls/empty_view.h"
#include "ui/controls/list_tile.h"
#include "ui/kit.h"

namespace quarn {
namespace {

Element listOf(Context& context, const List<V2PracticeArea>& areas) {
    if (areas.isEmpty())
        return Center{EmptyView{Icons::place, "Keine Übungsplätze"}};
    // The row builder is handed to the lazy list and outlives this call, so it captures `areas` by
    // value; a reference to the parameter could dangle. `context` is captured by reference and has
    // to live as long as the rows do.
    const auto row = [&context, areas](int index) {
        return ListTile{.leading = Icons::place,
                        .title = areas[index]->name,
                        .onTap =
                            [&context, area = areas[index]] {
                                PracticeAreas::showPracticeAreaDetails(context, area);
                            },
                        .radii = 12};
    };
    return LazyList{.count = int(areas.size()),
                    .builder = row,
                    .padding = 8,
                    .maxWidth = optimalMaxScreenWidth};
}

} // namespace

// Static, so a caller needs only a context and an area and no `PracticeAreas` object.
void PracticeAreas::showPracticeAreaDetails(Context& context, const Ref<V2PracticeArea>& area) {
    showBottomSheet(context, BottomSheet{.kind = MessageKind::notice,
                                         .name = area->name,
                                         .child = PracticeAreaSheetContent{area}});
}

Element PracticeAreas::build(Context& context) const {
    const Ref<V2StudentEducation>& education = context.watch<ApiProvider>().education();
    // Without an education an empty list is passed on, so the learner sees the same empty view as
    // for a school without areas, and no error page.
    return Scaffold{
        .appBar = SimpleAppBar{.title = Text{intl("Übungsplätze")}},
        .body = listOf(context, education ? education->practiceAreas : List<V2PracticeArea>())};
}

Element PracticeAreaSheetContent::build(Context&) const {
    return ScrollView{
        .padding = {16, 0, 16, 32},
        .child = Column{
            Text{area->name, TextStyle::headlineSmall.bold(), TextAlign::center},
            Padding{{16, 4, 16, 16},
                    Text{.text = intl(
                             "Dein Übungsplatz für den Führerschein. Lern clever, fahr sicher!"),
                         .align = TextAlign::center}},
            PracticeAreaLocation{area->addrOrGPS},
        }};
}

// Tries the readings from the strictest to the loosest: coordinates, then a web address, then
// anything else. The last case can't fail to match, so each location gets either a map or a row.
Element PracticeAreaLocation::build(Context& context) const {
    if (const std::optional<LatLng> point = parseLatLng(location))
        return ClickableDynamicMap{*point};
    const bool isLink = isWebAddress(QUrl(location));
    // A web address opens unchanged; other text, such as a street and a town, becomes a map
    // search. The tile shows the original text in both cases.
    const QString link = isLink ? location : mapSearchUrl(location);
    return Card{.color = context.colors().surfaceContainerHigh,
                .clip = true,
                .child = ListTile{.leading = Icon{isLink ? Icons::language : Icons::place,
                                                  context.colors().primary},
                                  .title = location,
                                  .trailing = Icons::openInNew,
                                  .onTap = [&context, link] { launchExternalUrl(context, link); }}};
}

} // namespace quarn
