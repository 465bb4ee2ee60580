#pragma once

#include "app/models/records/fwd.h"
#include "app/models/ref.h"
#include "ui/tree/context.h"

namespace quarn {

/// A colleague's calendar.
struct TeacherAppointmentView {
    Ref<entity::Employee> employee;

    Element build(Context& context) const;
};

/// The bar over a person's calendar. Its refresh button puts `page` in the place of the current
/// one.
Element personCalendarBar(Context& context, const QString& name, const Element& page);

} // namespace quarn
