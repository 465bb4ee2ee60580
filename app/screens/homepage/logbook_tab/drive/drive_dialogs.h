#pragma once

#include "app/screens/homepage/logbook_tab/drive/drive_rules.h"

namespace quarn {

class Context;

// What the drive form tells the learner.

void showInvalidInputBanner(Context& context, const QStringList& errors);
void showKilometerLimitBanner(Context& context);
/// For a drive that lies before an inspection trip.
void showLockBanner(Context& context, bool released);
void showSaveFailure(const std::exception& failure);
void showMilestone(Context& context, Milestone milestone);

} // namespace quarn
