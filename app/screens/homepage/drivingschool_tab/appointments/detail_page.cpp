#include "app/screens/homepage/drivingschool_tab/appointments/detail_page.h"

#include "app/models/records/education.h"
#include "app/models/records/profile.h"
#include "app/provider/api_provider.h"
#include "app/screens/homepage/drivingschool_tab/school_time.h"
#include "app/widgets/page/simple_app_bar.h"
#include "intl_extractor/intl.h"
#include "ui/controls/simple_card.h"
#include "ui/kit.h"

namespace quarn::detail_page {

Element iconRow(IconData icon, const QString& text) {
    return Row{{.spacing = 8, .cross = Cross::start},
               Icon{icon},
               Expanded{Text{text, TextStyle::titleMedium}}};
}

Element timeRow(DateTime time) {
    return when(hasTimeOfDay(time), iconRow(Icons::schedule, formatSchoolTime(time)));
}

Element instructorsRow(const List<V2StudentEducationEmployee>& employees, const QString& suffix) {
    QStringList names;
    for (const auto& employee : employees)
        names.append(employee->firstname + " " + employee->surname);
    return when(!names.isEmpty(), iconRow(Icons::person, names.join(", ") + suffix));
}

Element vehiclesRow(const List<V2StudentEducationVehicle>& vehicles) {
    QStringList names;
    for (const auto& vehicle : vehicles) {
        const std::optional<QString>& plate = vehicle->licensePlate;
        names.append(plate ? vehicle->name + " (" + *plate + ")" : vehicle->name);
    }
    return when(!names.isEmpty(), iconRow(Icons::directionsCar, names.join(", ")));
}

Element locationRow(const Ref<V2Location>& location) {
    return when(location, [&] { return iconRow(Icons::place, location->name); });
}

Element cancellationConditions(const ApiProvider& api,
                               std::optional<QString> V2StudentEducation::* conditions) {
    if (!api.education() || !(*api.education().*conditions))
        return {};
    return Builder{[text = *(*api.education().*conditions)](Context& context) -> Element {
        return Text{text, {.color = context.theme().legible(Colors::grey)}, TextAlign::center};
    }};
}

Element page(const QString& title, const Elements& details, const Elements& below) {
    const SimpleCard card{.title = intl("Details"), .child = Column{{.spacing = 8}, details}};
    return Scaffold{
        .appBar = SimpleAppBar{.title = Text{title}},
        .body = ScrollView{.padding = 16, .child = MaxWidth{Column{{.spacing = 16}, card, below}}}};
}

} // namespace quarn::detail_page
