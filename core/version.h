#pragma once

#include <QString>

namespace quarn {

/// The version text, such as "1.10.8".
QString applicationVersion();
/// The number that the backend's minimum is compared with.
int buildNumber();

} // namespace quarn
