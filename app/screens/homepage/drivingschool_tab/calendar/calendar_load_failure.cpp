/*
 * Shows a strip in the error colours while the watched data source counts a failed range, and an
 * empty element otherwise. The state keeps nothing of its own: build reads hasFailed and isLoading
 * anew when the source notifies, and the button calls retry on that same source, whose changes
 * then redraw the strip. The layout follows from the width on offer, not from the window.
 */
#include "app/screens/homepage/drivingschool_tab/calendar/calendar_load_failure.h"

#include "app/screens/homepage/drivingschool_tab/calendar/calendar_data_source.h"
#include "intl_extractor/intl.h"
#include "ui/controls/buttons.h"
#include "ui/kit.h"

namespace quarn {
namespace {

/// Below this width the strip keeps to one line, so that a small window still shows the days.
constexpr double kRoomForExplanation = 560;

class CalendarLoadFailureState : public State<CalendarLoadFailure> {
    Element build() override {
        QuarnCalendarDataSource& source = watch(*props().source);
        if (!source.hasFailed())
            return {};
        const QColor ink = colors().onErrorContainer;
        // Off while any range is pending, so a second tap cannot ask again before the running load
        // has ended.
        const bool enabled = !source.isLoading();
        const Callback retry = [this] { launch(props().source->retry()); };
        // Captures by copy, so that it does not depend on the locals of build when the layout
        // builder calls it with the width.
        const auto strip = [=](const Constraints& room) -> Element {
            const QString title = intl("Daten konnten nicht geladen werden");
            // At 559 the explanation is dropped and the button shrinks to an icon with its label
            // as tooltip; at exactly 560 the full form is used.
            if (room.maxWidth < kRoomForExplanation)
                return Row{{.spacing = 12},
                           Icon{Icons::cloudOff},
                           Expanded{Text{.text = title, .maxLines = 2}},
                           IconButton{.icon = Icons::refresh,
                                      .tooltip = intl("Erneut versuchen"),
                                      .onTap = retry,
                                      .enabled = enabled,
                                      .color = ink}};
            return Row{{.spacing = 12},
                       Icon{Icons::cloudOff},
                       Expanded{Column{
                           Text{title, TextStyle::titleSmall},
                           Text{intl("Möglicherweise ist der Server der Fahrschule momentan "
                                     "nicht erreichbar.")},
                       }},
                       TextButton{.label = intl("Erneut versuchen"),
                                  .icon = Icons::refresh,
                                  .onTap = retry,
                                  .enabled = enabled,
                                  .foreground = ink}};
        };
        return Padding{{8, 4},
                       Box{.color = colors().errorContainer,
                           .radii = 12,
                           .padding = {16, 4, 4, 4},
                           .child = Styled{.text = TextStyle::bodyMedium.withColor(ink),
                                           .iconColor = ink,
                                           .child = LayoutBuilder{strip}}}};
    }
};

} // namespace

StatePtr CalendarLoadFailure::createState() const {
    return std::make_unique<CalendarLoadFailureState>();
}

} // namespace quarn
