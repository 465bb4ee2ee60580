#pragma once

#include "tests/support/journey/app.h"

#include <gmock/gmock.h>

namespace quarn::test {

/// The fixture of a test that uses the whole application:
///
///     using GoalJourney = test::Journey;
///     TEST_F(GoalJourney, SavesTheGoal) {
///         app.signIn().tap("Ziele").tap("Speichern");
///         EXPECT_EQ(backend.await("PATCH v2/student/goal").json("percentage"), 0.9);
///     }
class Journey : public testing::Test {
protected:
    /// Paints the window with all its pictures, and saves it if the environment variable
    /// QUARN_SHOTS names a folder.
    void shot(const QString& name);
    /// Holds a QR code of `text` in front of the camera until `answer` shows.
    void showToCamera(const QString& text, const QString& answer);

    ManualClock clock;
    StandIn backend;
    FakePlatform platform;
    App app{clock, backend, platform};
};

} // namespace quarn::test
