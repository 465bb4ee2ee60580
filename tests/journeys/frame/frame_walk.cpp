#include "tests/support/journey/walk.h"

namespace quarn {
namespace {

using FrameWalk = test::Walk;

TEST_F(FrameWalk, Start) {
    backend.hold("GET v2/student/question/progress");
    app.storeSecret("auth_token", backend.token()).start();
    backend.await("GET v2/student/question/progress");
    shot("loading");
}

TEST_F(FrameWalk, Shell) {
    app.signIn();
    shot("shell");
}

TEST_F(FrameWalk, Update) {
    backend.set("GET app/settings", "min_build_number", 100'000);
    app.start().waitFor(intl("Update herunterladen"));
    shot("update");
}

TEST_F(FrameWalk, FailedStart) {
    app.settings.clear();
    app.start();
    shot("failed_start");
}

} // namespace
} // namespace quarn
