#include "app/screens/homepage/drivingschool_tab/appointments/appointment_row.h"

#include "app/models/extensions/driving_school.h"
#include "app/models/extensions/education.h"
#include "app/models/records/education.h"
#include "app/models/records/profile.h"
#include "app/provider/api_provider.h"
#include "app/screens/homepage/drivingschool_tab/appointments/appointment_colors.h"
#include "app/screens/homepage/drivingschool_tab/appointments/appointment_details.h"
#include "app/screens/homepage/drivingschool_tab/appointments/appointment_sections.h"
#include "app/screens/homepage/drivingschool_tab/school_time.h"
#include "app/widgets/page/error_screen.h"
#include "app/widgets/records/record_colors.h"
#include "intl_extractor/intl.h"
#include "ui/kit.h"

namespace quarn {
namespace {

constexpr double kMarkerSize = 32;

Element pill(const QString& text, const QColor& foreground, const QColor& background) {
    return Box{.color = background,
               .radii = 8,
               .padding = {4, 2},
               .child = Text{text, TextStyle::labelSmall.withColor(foreground)}};
}

/// `cardColor` is that of the card on which the label stands.
Element labelOf(const AppointmentCard& card, const QColor& red, const QColor& cardColor) {
    const Appointment& entry = card.entry;
    if (!entry.missedLabel.isEmpty()) {
        const auto [foreground, background] = missedLabelColors(red, cardColor);
        return pill(entry.missedLabel, foreground, background);
    }
    const bool isSuggestion =
        entry.courseLesson && !card.showAllCourseLessons &&
        V2StudentEducationCourseLessonMissed::isSuggested(*entry.courseLesson);
    const QString text = isSuggestion ? "Vorschlag" : entry.reservedLabel;
    return when(!text.isEmpty(), pill(text, argb(0xDD000000), argb(kOnSchoolColor)));
}

Element dayMarker(QDate day, const ColorScheme& colors) {
    const bool isToday = day == DateTime::now().localDate();
    const TextStyle weekday{.color = isToday ? colors.primary : QColor(), .size = 10};
    const TextStyle number{.color = isToday ? textOnLevelColor(colors.primary) : QColor(),
                           .size = 16,
                           .weight = QFont::Medium};
    return Column{
        {.cross = Cross::center},
        Text{.text = QLocale().toString(day, u"ddd"), .style = weekday, .maxLines = 1},
        Box{.width = kMarkerSize,
            .height = kMarkerSize,
            .color = isToday ? colors.primary : QColor(),
            .radii = kPill,
            .alignment = Alignment::center,
            .child = Text{QString::number(day.day()), number}},
    };
}

} // namespace

Element AppointmentCard::build(Context& context) const {
    const Ref<V2Student>& student = context.watch<ApiProvider>().student();
    if (!student)
        return ErrorCard{"student is null"};
    if (entry.type == AppointmentType::todayNothing)
        return Padding{
            {12, 0, 0, 0},
            Text{intl("Keine Termine"), {.color = context.theme().legible(Colors::grey)}}};

    const V2DrivingSchool& school = *student->drivingSchool;
    const auto [foreground, background] = displayColors(entry, context.theme(), school);
    const QString time = timeText(entry);
    const Element label = labelOf(
        *this, V2DrivingSchoolExtension::red(school, cardThemeOf(context.theme())), background);

    const Element texts = Column{
        {.spacing = 2},
        Text{.text = entry.title,
             .style = {.color = foreground, .size = 14, .weight = QFont::Bold, .height = 1},
             .maxLines = 2,
             .shrinkToFit = true,
             .minSize = 11},
        Row{{.spacing = 8},
            when(!time.isEmpty(),
                 Text{.text = time, .style = {.color = foreground}, .maxLines = 1}),
            label},
    };
    const Element icon = Icon{entry.icon ? entry.icon : Icons::add, foreground, 22};
    const Element card =
        Constrained{.minHeight = AppointmentRow::kHeight,
                    .child = Box{.color = background,
                                 .radii = 8,
                                 .padding = 4,
                                 .child = Row{Gap{8},
                                              when(entry.state != AppointmentState::info,
                                                   Padding{{0, 0, 12, 0}, icon}),
                                              Expanded{texts}}}};
    const Element page = detailScreenOf(entry);
    if (!page)
        return card;
    return AnimatedHeroContainer{.page = page, .closedColor = Colors::transparent, .child = card};
}

Element AppointmentRow::build(Context& context) const {
    const QDate day = timeToAustria(entry.start).date();
    return Row{
        {.spacing = 16},
        SizedBox{.width = kMarkerSize, .child = when(startsDay, dayMarker(day, context.colors()))},
        Expanded{AppointmentCard{entry, showAllCourseLessons}}};
}

} // namespace quarn
