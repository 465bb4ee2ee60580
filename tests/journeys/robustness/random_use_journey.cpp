/*
 * Lets a seeded random user loose in the application, starting from a different state in each
 * test. roam() does the work for all of them: it builds the user, registers its steps for a
 * sanitizer's abort, alternates random steps with returns to the first page, and then searches the
 * log and the traces. A failure prints the seed and the steps, so that the walk can be repeated.
 */
#include "core/log.h"
#include "tests/journeys/robustness/random_user.h"
#include "tests/support/journey/journey.h"
#include "tests/support/journey/traces.h"
#include "tests/support/log_capture.h"
#include "tests/support/profile.h"

#if defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(undefined_behavior_sanitizer)
#include <sanitizer/common_interface_defs.h>
#define QUARN_HAS_SANITIZER 1
#endif
#endif

namespace quarn::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

int fromEnvironment(const char* name, int fallback) {
    // A variable that is set but holds no number counts as 0, not as the fallback.
    return qEnvironmentVariableIsSet(name) ? qEnvironmentVariableIntValue(name) : fallback;
}

/// The walk under way, whose steps a sanitizer's abort prints first.
struct Walk {
    int seed = 0;
    const RandomUser* user = nullptr;
};
// Global because the death callback takes no arguments and has no other way to reach the walk.
Walk underWay;

[[maybe_unused]] void printWalkUnderWay() {
    if (underWay.user)
        printToConsole(QString("Seed %1:\n").arg(underWay.seed) +
                       underWay.user->steps().join('\n'));
}

class StepsOnAbort {
public:
    StepsOnAbort(int seed, const RandomUser& user) {
        underWay = {seed, &user};
#ifdef QUARN_HAS_SANITIZER
        __sanitizer_set_death_callback(&printWalkUnderWay);
#endif
    }
    ~StepsOnAbort() { underWay = {}; }
    Q_DISABLE_COPY_MOVE(StepsOnAbort)
};

/// Brief by default; scripts/fuzz sets QUARN_SEED and QUARN_STEPS for longer and different ones.
class RandomUse : public Journey {
protected:
    void roam() {
        constexpr int kStepsBetweenReturns = 40;
        const int seed = fromEnvironment("QUARN_SEED", 1);
        const int steps = fromEnvironment("QUARN_STEPS", 80);
        RandomUser user(app, backend, platform, seed);
        // Declared after the user and so destroyed before it: the global pointer is cleared while
        // the user still exists.
        const StepsOnAbort printer(seed, user);
        // Catching the error here lets the checks below run and the steps be printed even after a
        // walk that got stuck.
        try {
            for (int step = 1; step <= steps; ++step) {
                user.act();
                // With the default of 80 steps this returns after steps 40 and 80. With 100 steps,
                // the last 20 end wherever they lead.
                if (step % kStepsBetweenReturns == 0 && !user.findWayBack())
                    throw DriverError("Stuck at: " + app.texts().join(" | ").toStdString());
            }
        } catch (const DriverError& error) {
            ADD_FAILURE() << error.what();
        }
        EXPECT_THAT(log.text(), Not(HasSubstr("failed to build")));
        EXPECT_THAT(tracesOf({backend.token(), backend.examComputerToken()}, log.text()),
                    IsEmpty());
        if (HasFailure() || qEnvironmentVariableIsSet("QUARN_SEED"))
            printToConsole(QString("Seed %1:\n").arg(seed) + user.steps().join('\n'));
    }

    LogCapture log;
};

TEST_F(RandomUse, ByALearner) {
    app.signIn();
    roam();
}

TEST_F(RandomUse, ByANewcomer) {
    app.showsFirstRunHints = true;
    app.signIn(stand_in::account::newcomer);
    roam();
}

TEST_F(RandomUse, ByStaff) {
    app.signInAsStaff();
    roam();
}

TEST_F(RandomUse, BeforeTheSignIn) {
    app.start();
    roam();
}

TEST_F(RandomUse, OfAnExamComputer) {
    app.startPaired();
    roam();
}

TEST_F(RandomUse, OfAPublicPcLeavesNothingBehind) {
    app.placeMarker("public").signIn();
    roam();
    // Quitting first makes the checks below cover what the application writes or removes on its
    // way out.
    app.quit();
    EXPECT_THAT(storedFiles(), ElementsAre("preferences.json", "public"));
    EXPECT_THAT(tracesOf({"Lena", "Moser"}, {}), IsEmpty());
    EXPECT_THAT(Profile::current().secrets, IsEmpty());
}

} // namespace
} // namespace quarn::test
