#pragma once

#include "ui/tree/component.h"

namespace quarn {

/// Finds colleagues, among those that the store holds, and learners, page by page at the backend.
/// A tap opens the person's calendar.
struct TeacherAppointmentSearch {
    StatePtr createState() const;
};

} // namespace quarn
