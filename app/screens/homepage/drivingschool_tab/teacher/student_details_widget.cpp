/*
 * Puts a learner's calendar, logbook lists and purchases under one another as cards. The student
 * record supplies it all: the calendar reads it through a data source, each logbook list becomes a
 * row here, and each purchase is passed on to EducationOverview.
 */
#include "app/screens/homepage/drivingschool_tab/teacher/student_details_widget.h"

#include "app/models/records/entities.h"
#include "app/provider/api_provider.h"
#include "app/screens/homepage/drivingschool_tab/calendar/calendar_data_source.h"
#include "app/screens/homepage/drivingschool_tab/calendar/quarn_simple_day_calendar.h"
#include "app/screens/homepage/drivingschool_tab/teacher/education_overview.h"
#include "app/widgets/dialogs/small_dialogs.h"
#include "core/format.h"
#include "intl_extractor/intl.h"
#include "ui/controls/list_tile.h"
#include "ui/controls/simple_card.h"
#include "ui/kit.h"

namespace quarn {
namespace {

// The title prefers the localized designation, falls back to the type's own text, and starts empty
// if there is no type.
Element logbookRow(Context& context, const entity::LogbookList& list) {
    QString title;
    if (const auto& type = list.edges.logbookListType)
        title =
            context.watch<ApiProvider>().localizeOld(type->edges.designations).value_or(type->type);
    const std::optional<DateTime>& trip = list.finishedInspectionTrip;
    if (trip)
        title += " (" + kGermanDayFormat.format(trip->localDate()) + ')';
    // A date still to come is shown in the title too, but the green waits until the trip lies in
    // the past. In the subtitle a missing distance counts as 0, and kilometres are rounded to
    // whole ones, so 12.6 reads "13 km".
    const bool isDone = trip && *trip < DateTime::now();
    return ListTile{
        .title = Text{title, TextStyle::titleMedium.withColor(
                                 isDone ? context.theme().legible(Colors::green) : QColor())},
        .subtitle = QString("%1 km").arg(qRound64(list.drivenKilometers.value_or(0))),
        .trailing = Icons::chevronRight,
        .onTap = [&context] {
            // Tapping a row opens no list; it just tells the user that the function is switched
            // off.
            infoDialog(context, MessageKind::failure,
                       intl("Funktion wurde aus technischen Gründen deaktiviert"));
        }};
}

} // namespace

Element StudentDetailsWidget::build(Context& context) const {
    const auto& edges = student->edges;
    // Each build creates a new data source, so nothing kept in the source itself carries over to
    // the next build.
    const QuarnSimpleDayCalendar calendar{std::make_shared<StudentCalendarDataSource>(*student)};
    const Column logbooks{
        each(edges.logbookLists, [&](const auto& list) { return logbookRow(context, *list); })};
    const Column educations{
        each(edges.purchases, [](const auto& purchase) { return EducationOverview{purchase}; })};
    // The calendar gets a fixed height of 275, since it sits in a column. Its card is
    // unconditional, while the other two depend on isAbsent of their lists.
    return Column{
        {.spacing = 16},
        SimpleCollapsedCard{intl("Kalender"), SizedBox{kInfinite, 275, calendar}},
        when(!edges.logbookLists.isAbsent(), SimpleCard{.title = intl("Fahrtenbücher"),
                                                        .padding = Insets(0, 0, 0, 16),
                                                        .child = logbooks}),
        when(!edges.purchases.isAbsent(), SimpleCollapsedCard{intl("Ausbildungen"), educations}),
    };
}

} // namespace quarn
