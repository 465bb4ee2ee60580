/*
 * Suggests places for a typed waypoint and always leaves a way to enter the text itself. Quotes
 * mark such a free entry in the list of options only; they are removed when it becomes a chip.
 */
#include "app/screens/homepage/logbook_tab/drive/waypoints_form_field.h"

#include "app/geo/places.h"
#include "app/screens/homepage/logbook_tab/logbook_look.h"
#include "core/log.h"
#include "ui/controls/chips_input.h"
#include "ui/controls/form.h"

namespace quarn {
namespace {

// Capitalises the first letter of each word and leaves the rest alone: wien west becomes "Wien
// West", quotes included.
QString freeEntry(const QString& typed) {
    QStringList words = typed.split(' ');
    for (QString& word : words)
        word = word.left(1).toUpper() + word.mid(1);
    return '"' + words.join(' ') + '"';
}

} // namespace

QStringList waypointOptions(const QString& typed) {
    if (typed.isEmpty())
        return {};
    QStringList options;
    // A failed search leaves the options empty, so the check below still offers the typed text.
    try {
        options = AustrianLocationAutocomplete::autocomplete(typed);
    } catch (const std::exception& failure) {
        logError("The places could not be searched", failure);
    }
    if (std::ranges::none_of(options, [&](const QString& name) {
            return name.startsWith(typed, Qt::CaseInsensitive);
        }))
        options.prepend(freeEntry(typed));
    return options;
}

Element WaypointsFormField::build(Context&) const {
    // Copies the whole field, so the builder does not depend on this object's lifetime.
    const auto input = [field = *this](const QString& error) -> Element {
        return ChipsInput{.values = field.values,
                          .label = field.label,
                          .hint = field.hint,
                          .error = error,
                          .look = kFilledField,
                          .enabled = field.enabled,
                          .focus = field.focus,
                          .onChanged = field.onChanged,
                          .optionsFor = waypointOptions,
                          .valueOf = [](QString option) { return option.remove('"'); }};
    };
    return FormField{.validator = validator, .builder = input};
}

} // namespace quarn
