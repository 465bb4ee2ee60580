#pragma once

#include "app/models/list.h"
#include "app/models/records/fwd.h"
#include "app/models/ref.h"
#include "core/date_time.h"
#include "ui/theme/icon_data.h"
#include "ui/tree/element.h"

#include <optional>

namespace quarn {

class ApiProvider;

/// The rows and the frame that the detail pages of the learner's calendar share.
namespace detail_page {

/// An icon beside a line of text.
Element iconRow(IconData icon, const QString& text);
/// The time of day, unless the moment has none.
Element timeRow(DateTime time);
/// The names of the instructors, with `suffix` behind them; nothing without instructors.
Element instructorsRow(const List<V2StudentEducationEmployee>& employees,
                       const QString& suffix = {});
/// The vehicles with their number plates; nothing without vehicles.
Element vehiclesRow(const List<V2StudentEducationVehicle>& vehicles);
Element locationRow(const Ref<V2Location>& location);
/// The school's cancellation conditions of this kind of entry, if it has any.
Element cancellationConditions(const ApiProvider& api,
                               std::optional<QString> V2StudentEducation::* conditions);
/// The page: a card with the `details`, and below it what else the entry has.
Element page(const QString& title, const Elements& details, const Elements& below = {});

} // namespace detail_page
} // namespace quarn
