#pragma once

#include "core/preferences/preference.h"

namespace quarn {

/// What start-up passes to `Preference::init`. A number is never reused or changed.
PreferenceMigrations localStorageMigrations();

} // namespace quarn
