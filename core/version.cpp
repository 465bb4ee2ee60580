/*
 * Hands out the version text and build number that two macros hold.
 */
#include "core/version.h"

namespace quarn {

QString applicationVersion() {
    return QUARN_VERSION;
}

int buildNumber() {
    return QUARN_BUILD_NUMBER;
}

} // namespace quarn
