/*
 * Draws calendar entries as cards in three forms: for a day, for a week and a simple one. Each
 * `build` asks its room how far down the content has to start, works out the height that is left
 * and fits its texts into that. All of them hand their surface to `card`, which applies the ink
 * and makes the surface open the entry's page if it has one. The day card and the simple card
 * share `linesWithin`, which drops the lines that do not fit.
 */
#include "app/screens/homepage/drivingschool_tab/calendar/appointment_cards.h"

#include "app/models/features.h"
#include "app/provider/api_provider.h"
#include "app/screens/homepage/drivingschool_tab/calendar/card_colors.h"
#include "app/screens/homepage/drivingschool_tab/calendar/legacy_course_lesson_screen.h"
#include "app/screens/homepage/drivingschool_tab/calendar/legacy_driving_lesson_screen.h"
#include "core/format.h"
#include "ui/kit.h"

namespace quarn {
namespace {

/// Below this width a card has no room for anything beside its texts.
constexpr double kNarrow = 200;
constexpr TextStyle kTitle{.size = 16, .weight = QFont::Bold, .height = 1.25};

/// Nothing for an entry that has no page.
Callback openAppointmentDetails(Context& context, const QuarnAppointment& entry) {
    // The callback holds a copy of the entry but only a reference to the context, which therefore
    // has to outlive it.
    if (entry.courseLesson)
        return [&context, entry] { context.navigator().push(LegacyCourseLessonScreen{entry}); };
    if (entry.drivingLesson)
        return [&context, entry] { context.navigator().push(LegacyDrivingLessonScreen{entry}); };
    return {};
}

// Asks in the same order as `openAppointmentDetails`, so the icon matches the page that opens.
IconData iconOf(const QuarnAppointment& entry) {
    if (entry.courseLesson)
        return Icons::book;
    if (entry.drivingLesson)
        return Icons::school;
    return entry.examList ? Icons::questionMark : Icons::event;
}

/// Content in the ink of `look` on `surface`; a control if the entry opens a page.
Element card(Context& context, const QuarnAppointment& entry, const CalendarCardColors& look,
             const Box& surface) {
    // Sets the ink for the whole content; texts and icons on the surface need a colour only where
    // they differ from it.
    const Element face =
        Styled{.text = {.color = look.ink}, .iconColor = look.ink, .child = surface};
    const Callback open = openAppointmentDetails(context, entry);
    // One with nothing to open, as an exam, is still reached by Tab to be read, with no tint,
    // hand or ripple. It is no control that a floating button must keep clear of, until the
    // keyboard reaches it.
    if (!open)
        return Pressable{.onTap = [] {},
                         .radii = surface.radii,
                         .feedback = false,
                         .cursor = Qt::ArrowCursor,
                         .accessibility = {.role = Role::text},
                         .child = Focus{.surface = true, .child = face}};
    return Pressable{.onTap = open, .radii = surface.radii, .layer = look.layer, .child = face};
}

Element line(const QString& text, const TextStyle& style = {}) {
    return Text{.text = text, .style = style, .maxLines = 1};
}

/// Learners stand on a line each, but a card keeps one line for all of them.
QString secondLine(const QuarnAppointment& entry) {
    // "Anna\nBen" becomes "Anna, Ben". A missing subtitle becomes an empty string, which the
    // callers take as no line.
    return entry.subtitle.value_or(QString()).replace('\n', ", ");
}

/// What a line of a card takes at least.
constexpr double kLineHeight = 20;

/// As many of the lines as fit, but at least the first.
Elements linesWithin(Elements lines, double height) {
    // Empty elements go first, or they would use up places in the count below.
    std::erase_if(lines, [](const Element& line) { return !line; });
    // A height of 50 gives 50 / 20 = 2.5, cut to 2 lines; a negative height counts as 0 and still
    // gives 1. The upper bound must not fall below the lower one, so callers have to pass at least
    // one line that is not empty, as they do with the title.
    lines.resize(std::clamp<size_t>(std::max(0.0, height) / kLineHeight, 1, lines.size()));
    return lines;
}

} // namespace

Element QuarnAppointmentCardDay::build(Context& context) const {
    const auto fact = [](IconData icon, const QString& text) -> Element {
        return Row{{.spacing = 4}, Icon{.icon = icon, .size = 16}, Flexible{line(text)}};
    };
    const CalendarCardColors look = dayCardColors(appointment.background, context.theme());
    const QString subtitle = secondLine(appointment);
    // In order of importance, since `linesWithin` cuts from the end: the place is the first to go,
    // the name stays.
    const Elements lines{
        line(appointment.eventName, kTitle),
        when(!subtitle.isEmpty(), line(subtitle, {.color = look.subtitle, .size = 14})),
        fact(Icons::accessTime, appointment.timesText()),
        when(appointment.locationName,
             [&] { return fact(Icons::locationOn, *appointment.locationName); }),
    };
    const QSizeF size = room.size;
    // Low cards get a thinner margin to leave more for the text. A card 40 high with nothing
    // scrolled away has 40 - 2 * 4 = 32 left, which is one line and a tile of 32; one 100 high has
    // 100 - 2 * 10 = 80, which is four lines and the full tile of 44.
    const double margin = size.height() >= 64 ? 10 : 4;
    const double top = room.contentTop(2 * margin + kLineHeight);
    const double shown = size.height() - top - 2 * margin;
    const double side = std::min(44.0, shown);
    const Box tile{.width = side,
                   .height = side,
                   .color = withOpacity(look.ink, 0.22),
                   .radii = 8,
                   .alignment = Alignment::center,
                   .child = Icon{iconOf(appointment)}};
    // `top` is added to the upper padding, so the surface keeps its full size while the content
    // moves down into the visible part.
    return card(context, appointment, look,
                {.color = look.fill,
                 .gradient = {{look.faded, look.fill}, Alignment::topLeft, Alignment::bottomRight},
                 .radii = 12,
                 .elevation = 2,
                 .clip = true,
                 .padding = {10, margin + top, 10, margin},
                 .child = Row{{.spacing = 12, .cross = Cross::start},
                              when(size.width() >= kNarrow, tile),
                              Expanded{Column{linesWithin(lines, shown)}}}});
}

Element QuarnAppointmentCardWeek::build(Context& context) const {
    constexpr double kPadding = 4;
    constexpr double kLine = 12;
    // The height is a factor of the size: 1.2 * 10 gives the 12 of `kLine`, by which the lines are
    // counted below. Whoever changes the size has to change the divisor too.
    const TextStyle style{.size = 10, .weight = QFont::Medium, .height = kLine / 10};
    const double top = room.contentTop(2 * kPadding + kLine);
    const double shown = room.size.height() - top - 2 * kPadding;
    const CalendarCardColors look = weekCardColors(appointment.background);
    // The name alone fills the card, wrapped over as many lines as fit: 50 high with nothing
    // scrolled away leaves 42, and 42 / 12 is cut to 3. At least one line remains however low the
    // card is.
    return card(context, appointment, look,
                {.color = look.fill,
                 .radii = 6,
                 .clip = true,
                 .padding = {kPadding, kPadding + top, kPadding, kPadding},
                 .child = Text{.text = appointment.eventName,
                               .style = style,
                               .maxLines = std::max(1, int(shown / kLine))}});
}

Element QuarnSimpleAppointmentCard::build(Context& context) const {
    const QSizeF size = room.size;
    const double top = room.contentTop(kLineHeight);
    const double shown = size.height() - top;
    const bool isWide = size.width() >= kNarrow;
    // The feature is asked for only if there is a place, so a card without one does not watch the
    // provider here.
    const bool showsLocation =
        appointment.locationName &&
        context.watch<ApiProvider>().isFeatureEnabled(Features::drivingLessonLocation);
    Element second;
    // There is room for one line below the title: the subtitle if there is one, else the place,
    // else nothing.
    if (const QString subtitle = secondLine(appointment); !subtitle.isEmpty()) {
        second = line(subtitle, {.size = isWide ? 14 : 11});
    } else if (showsLocation) {
        second = Row{{.spacing = 4},
                     Flexible{line(*appointment.locationName, {.weight = QFont::Medium})},
                     Icon{.icon = Icons::locationOn, .size = 14}};
    }
    // Two title lines of size 16 at 1.25 take 40, so 44 is enough for a title alone, and 64 leaves
    // another 20 for the second line. With 50 left, a title alone may wrap, but one with a second
    // line may not. Narrow cards start at 12 and may shrink the title to 9.
    const Text title{.text = appointment.eventName,
                     .style = isWide ? kTitle : kTitle.withSize(12),
                     .maxLines = shown >= (second ? 64 : 44) ? 2 : 1,
                     .shrinkToFit = !isWide,
                     .minSize = 9};
    const QString times =
        formatTimeRange(appointment.from.toQDateTime(), appointment.to.toQDateTime());
    const CalendarCardColors look = simpleCardColors(appointment.background, context.theme());
    // A narrow card drops both the icon and the times. `linesWithin` counts title and second line
    // as 20 each, so with 30 left only the title remains, with 40 both.
    return card(context, appointment, look,
                {.color = look.fill,
                 .radii = 8,
                 .clip = true,
                 .padding = {isWide ? 12.0 : 4.0, top, isWide ? 12.0 : 4.0, 0},
                 .child = Row{{.spacing = 12},
                              when(isWide && !appointment.employeeTimeEntry,
                                   Icon{.icon = iconOf(appointment), .size = 22}),
                              Expanded{Column{linesWithin({title, second}, shown)}},
                              when(isWide, line(times))}});
}

} // namespace quarn
