/*
 * Builds the page that driving and course lessons share, together with the helper functions that
 * fill it. LessonPage puts its heading, a details card and the participants into a panel that
 * slides over a map, and takes the pictures and extra rows ready-made. addLocationPicture collects
 * those pictures, lessonDetail makes one row, and mapsButton sends a location's coordinates
 * through onTheGlobe before it makes a link of them.
 */
#include "app/screens/homepage/drivingschool_tab/calendar/lesson_page.h"

#include "app/models/records/entities.h"
#include "app/provider/api_provider.h"
#include "app/screens/homepage/drivingschool_tab/teacher/staff_pictures.h"
#include "app/widgets/external_links.h"
#include "app/widgets/map/clickable_dynamic_map.h"
#include "core/format.h"
#include "intl_extractor/intl.h"
#include "ui/controls/buttons.h"
#include "ui/controls/simple_card.h"
#include "ui/kit.h"

#include <cmath>

namespace quarn {

Element LessonPage::build(Context&) const {
    const SimpleCard card{
        .title = intl("Details"),
        .radii = 8,
        .child = Column{{.spacing = 4},
                        lessonDetail(Icons::calendarToday,
                                     kGermanDayFormat.format(appointment.from.localDate())),
                        lessonDetail(Icons::accessTime, appointment.timesText()),
                        details}};
    return MapWithMarkersSlidingUpPanelScreen{
        MaxWidth{Column{DesktopLessonHeading{heading}, Gap{8}, card, participants, Gap{16},
                        MapsSlidingUpPanelImageViewer{pictures}},
                 1000}};
}

Element DesktopLessonHeading::build(Context& context) const {
    // The backdrop is dark in every theme, so the title takes the primary colour's light tone.
    const ColorScheme& colors = context.colors();
    const TextStyle style{.color =
                              context.theme().isDark() ? colors.primary : colors.inversePrimary,
                          .size = 70,
                          .weight = QFont::Bold};
    return Box{.height = 128,
               .color = withOpacity(Colors::black, 0.8),
               .radii = 8,
               .padding = {24, 8},
               .child = Fitted{.child = Text{title, style}}};
}

Element lessonDetail(IconData icon, const QString& text) {
    return Row{{.spacing = 8}, Icon{icon}, Expanded{Text{text, TextStyle::titleMedium}}};
}

Element mapsButton(Context& context, const Ref<entity::Location>& location) {
    if (!location || !location->lat || !location->lng)
        return {};
    // The link is built now and copied into the tap handler, which runs after this function has
    // returned and so needs nothing from the location.
    const QString link = buildUniversalMapsUrl(onTheGlobe(*location->lat, *location->lng));
    return Row{{.main = Main::end},
               FilledButton{.label = intl("Google Maps"),
                            .icon = Icons::map,
                            .onTap = [&context, link] { launchExternalUrl(context, link); }}};
}

void addLocationPicture(std::vector<MapsSlidingUpPanelImage>& pictures,
                        const Ref<entity::Location>& location) {
    // A missing location yields an empty address, so the one test below covers both a missing
    // location and a missing picture, and the name is read only where a location exists.
    const QString url = location ? pictureUrl(location->edges.appPreview) : QString();
    if (!url.isEmpty())
        pictures.push_back({location->name.isEmpty() ? intl("Ort") : location->name, url});
}

LatLng onTheGlobe(double latitude, double longitude) {
    // Counts the whole turns to take off. 190 gives floor(370 / 360) = 1 and becomes -170; -190
    // gives -1 and becomes 170; 180 itself gives 1 and becomes -180.
    const double turns = std::floor((longitude + 180) / 360);
    return {std::clamp(latitude, -90.0, 90.0), longitude - 360 * turns};
}

bool isShownToUser(const ApiProvider& api, const MappedFeature& feature) {
    return api.isEmployee() || api.isFeatureEnabled(feature);
}

} // namespace quarn
