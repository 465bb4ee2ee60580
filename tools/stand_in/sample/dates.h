#pragma once

#include <QDateTime>

namespace quarn::stand_in {

/// The time of the `Clock`.
QDateTime now();

/// A wall-clock time in Vienna, so many days from today; midnight without a `time`.
QDateTime dayFromToday(int days, QTime time = {});

/// As the backend writes moments: "2026-03-01T07:30:00.000Z".
QString isoText(const QDateTime& moment);

} // namespace quarn::stand_in
