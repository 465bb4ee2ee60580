#pragma once

#include "app/models/records/fwd.h"
#include "app/models/ref.h"
#include "ui/tree/component.h"

namespace quarn {

/// An education's appointments month by month, and the driving lessons that are still to be booked.
struct EducationCalendar {
    Ref<V2StudentEducation> education;
    /// Also the lessons that are only on offer, and without calling them suggestions.
    bool showAllCourseLessons = false;
    bool suggestAlternatives = true;
    /// Scrolls by itself and opens at today; otherwise it is as high as its content.
    bool scrollable = true;
    double horizontalPadding = 16;
    bool compactHeaders = false;
    bool showReservedLabel = false;

    StatePtr createState() const;
};

struct StudentAppointmentsTab {
    Element build(Context& context) const;
};

} // namespace quarn
