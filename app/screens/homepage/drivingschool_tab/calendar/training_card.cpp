/*
 * Draws one training topic as a card whose header holds the current value and whose body lists the
 * recorded ones. The topic's type, a string in the record, selects the control, and the same
 * control() serves header and history. An empty action makes a control read-only, which the
 * history always asks for and the header does when the card has no action. A change is only passed
 * to onChanged with the new value; the card itself stores nothing.
 */
#include "app/screens/homepage/drivingschool_tab/calendar/training_card.h"

#include "app/models/records/entities.h"
#include "app/screens/homepage/drivingschool_tab/teacher/user_card.h"
#include "core/format.h"
#include "intl_extractor/intl.h"
#include "ui/controls/buttons.h"
#include "ui/controls/card.h"
#include "ui/controls/expansion_tile.h"
#include "ui/controls/list_tile.h"
#include "ui/controls/slider.h"
#include "ui/controls/star_rating.h"
#include "ui/controls/toggles.h"
#include "ui/kit.h"

namespace quarn {
namespace {

using OnChanged = std::function<void(qint64)>;

/// From this length on, a topic's name has a line to itself.
constexpr qsizetype kLongName = 10;

Element slider(const QString& name, qint64 value, const OnChanged& onChanged) {
    Slider slider{
        .value = double(value), .max = 100, .label = QString::number(value), .name = name};
    // Read-only, the slider gets a fixed width and is returned before a handler is set.
    if (!onChanged)
        return SizedBox{150, {}, slider};
    // The fraction is cut off, not rounded: a position of 42.7 is reported as 42.
    slider.onChanged = [onChanged](double position) { onChanged(qint64(position)); };
    return slider;
}

Element counter(qint64 value, const OnChanged& onChanged) {
    const Text number{QString::number(value), TextStyle::headlineSmall};
    if (!onChanged)
        return number;
    // Each button carries its finished result, worked out at build time. At 3 they report 2 and 4,
    // and they go on from there only after a build with the new value.
    const auto button = [&](IconData icon, const QString& name, qint64 result) {
        return IconButton{.icon = icon,
                          .tooltip = name,
                          .onTap = [onChanged, result] { onChanged(result); },
                          .kind = ButtonKind::tonal};
    };
    return Row{{.spacing = 8},
               button(Icons::remove, "−1", value - 1),
               number,
               button(Icons::add, "+1", value + 1)};
}

Element control(const entity::TrainingCardTopic& topic, qint64 value, const OnChanged& onChanged) {
    const auto& type = topic.edges.trainingCardTopicType;
    // A topic without a type gets an empty kind, which matches no case and ends in the text at the
    // bottom.
    const QString kind = type ? type->type : QString();
    if (kind == "slider")
        return slider(topic.designation, value, onChanged);
    if (kind == "rating_bar")
        return StarRating{.size = 24, .rating = int(value), .onChanged = onChanged};
    if (kind == "counter")
        return counter(value, onChanged);
    // The amount is a number for every kind of topic; here anything above 0 counts as ticked.
    if (kind == "check")
        return Checkbox{.value = value > 0, .onChanged = onChanged, .name = topic.designation};
    return Text{"Unknown input type"};
}

Element history(const entity::TrainingCardTopic& topic) {
    const auto& values = topic.edges.trainingCardTopicStudents;
    // Absent values are iterated like an empty list would be, so the note stands in for both.
    if (values.isEmpty())
        return Padding{{16, 0}, Text{intl("Keine Einträge bisher"), TextStyle::labelMedium}};
    return Column{each(values, [&](const auto& value) {
        const auto& employee = value->edges.employee;
        return ListTile{
            .title = employee ? nameOf(*employee) : intl("Unbekannte Person"),
            .subtitle = value->createdAt
                            ? kGermanDateFormat.format(value->createdAt->toLocal().toQDateTime())
                            : QString(),
            .trailing = control(topic, value->amount, {})};
    })};
}

} // namespace

Element TrainingCard::build(Context&) const {
    const auto& known = link->edges.trainingCardTopic;
    // An empty topic stands in for a missing one, so the lines below can read it without further
    // checks.
    const auto topic = known ? known : makeRef<entity::TrainingCardTopic>();
    // Newest first is the order relied on here; addToHistory keeps it by inserting new values at
    // the front. A topic without values starts at 0.
    const auto latest = topic->edges.trainingCardTopicStudents.value(0);
    const Text name{topic->designation, TextStyle::headlineSmall};
    const Element input = control(*topic, latest ? latest->amount : 0, onChanged);
    // "Parken" has 6 characters and shares its row with the control; a name of exactly 10 already
    // goes above it.
    const Element header =
        topic->designation.size() < kLongName
            ? Element(Row{{.spacing = 16}, name, Expanded{Align{Alignment::centerRight, input}}})
            : Column{{.spacing = 4, .cross = Cross::start}, name, input};
    return Card{.radii = 8,
                .elevation = 0,
                .clip = true,
                .child = ExpansionTile{.title = header, .child = Padding{{0, 8}, history(*topic)}}};
}

} // namespace quarn
