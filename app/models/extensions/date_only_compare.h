#pragma once

#include "core/date_time.h"

namespace quarn::DateOnlyCompare {

/// Whether year, month and day agree, each value read by its own mark (UTC or local).
inline bool isSameDate(DateTime a, DateTime b) {
    return a.toQDateTime().date() == b.toQDateTime().date();
}

} // namespace quarn::DateOnlyCompare
