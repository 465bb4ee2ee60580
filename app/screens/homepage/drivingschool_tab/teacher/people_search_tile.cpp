/*
 * Draws the rows and headings of the people search. A row accepts an employee or a student and
 * reports a tap through the callback it was given, so the page that opens is the caller's choice.
 */
#include "app/screens/homepage/drivingschool_tab/teacher/people_search_tile.h"

#include "app/models/records/entities.h"
#include "app/screens/homepage/drivingschool_tab/teacher/staff_pictures.h"
#include "app/widgets/avatar_circle.h"
#include "intl_extractor/intl.h"
#include "ui/controls/list_tile.h"
#include "ui/kit.h"

namespace quarn {
namespace {

Element heading(Context& context, const QString& text) {
    return Padding{{16, 16, 16, 4},
                   Text{text.toUpper(), TextStyle::labelLarge.withColor(context.colors().primary)}};
}

} // namespace

Element PeopleSearchTileForSections::build(Context&) const {
    // std::visit instantiates this lambda for both record types, so the fields it reads must exist
    // under the same names in employee and student.
    const auto tile = [this](const auto& record) {
        const QString name = record->firstname + ' ' + record->surname;
        return ListTile{.leading = AvatarCircle{name, pictureUrl(record->edges.profilePicture)},
                        .title = Text{name, {.weight = QFont::DemiBold}},
                        .onTap = onTap};
    };
    return std::visit(tile, person);
}

Element ContactEmployeeHeading::build(Context& context) const {
    return heading(context, intl("Lehrer"));
}

Element ContactStudentHeading::build(Context& context) const {
    return heading(context, intl("Schüler"));
}

} // namespace quarn
