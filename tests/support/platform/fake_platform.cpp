/*
 * Fills the `Platform` that the application is handed with the fakes of the same object, which
 * itself serves as URL schemes, keep-awake and user session.
 */
#include "tests/support/platform/fake_platform.h"

#include "core/failure.h"

namespace quarn::test {

// `platform` is declared after the fakes, so they are already constructed when it takes them.
FakePlatform::FakePlatform()
    : platform{.windowFrame = windowFrame,
               .deepLinks = deepLinks,
               .urlSchemes = *this,
               .keepAwake = *this,
               .userSession = *this,
               .darkMode = darkMode,
               .camera = camera,
               .fileDialogs = fileDialogs,
               .opener = opener,
               .push = push,
               .notifications = notifications,
               .audio = audio,
               .positions = positions,
               .accessibility = accessibility} {}

Task<> FakePlatform::logOff() {
    // Counted before the refusal, so `logOffs` includes refused attempts.
    ++logOffs;
    if (refusesLogOff)
        throw Failure("logging off is not allowed here");
    // Makes this a coroutine, so that the failure above ends up in the task and not at the call.
    co_return;
}

} // namespace quarn::test
