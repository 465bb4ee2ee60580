#pragma once

#include "app/geo/position.h"
#include "app/screens/homepage/drivingschool_tab/calendar/quarn_appointment.h"
#include "app/widgets/map_card.h"
#include "ui/theme/icon_data.h"

namespace quarn {

class ApiProvider;
struct MappedFeature;

/// What the pages of a driving lesson and of a course lesson have in common.
struct LessonPage {
    QString heading;
    QuarnAppointment appointment;
    /// The rows of the card "Details", below date and time.
    Elements details;
    Element participants;
    std::vector<MapsSlidingUpPanelImage> pictures;

    Element build(Context& context) const;
};

struct DesktopLessonHeading {
    QString title;

    Element build(Context& context) const;
};

Element lessonDetail(IconData icon, const QString& text);

/// The point that a map service understands: the latitude held within the poles, the longitude
/// turned into -180 up to, but without, 180.
LatLng onTheGlobe(double latitude, double longitude);

/// Opens the location in the map service. Nothing for a location without coordinates.
Element mapsButton(Context& context, const Ref<entity::Location>& location);

/// Adds the location's picture, if it has one.
void addLocationPicture(std::vector<MapsSlidingUpPanelImage>& pictures,
                        const Ref<entity::Location>& location);

/// Staff see everything, a learner what the school has switched on.
bool isShownToUser(const ApiProvider& api, const MappedFeature& feature);

} // namespace quarn
