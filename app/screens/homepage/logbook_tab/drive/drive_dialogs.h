#pragma once

#include "app/screens/homepage/logbook_tab/drive/drive_rules.h"
#include "app/widgets/dialogs/error_dialog.h"

namespace quarn {

class Context;

// What the drive form tells the learner.

void showInvalidInputBanner(Context& context, const QStringList& errors);
void showKilometerLimitBanner(Context& context);
/// For a drive that lies before an inspection trip.
void showLockBanner(Context& context, bool released);
/// How a failed save of a drive is shown.
ErrorDialogOptions saveFailureOptions();
void showMilestone(Context& context, Milestone milestone);

} // namespace quarn
