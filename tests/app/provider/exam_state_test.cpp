/*
 * Checks what switches the exam mode on and off, and that a paired exam computer runs an exam and
 * keeps its secrets over a restart. Exam holds its state in static members, which
 * Exam::initialize() reads anew.
 */
#include "app/learning/question_calculator.h"
#include "app/models/records/transfer.h"
#include "app/provider/exam.h"
#include "core/files.h"
#include "core/paths.h"
#include "core/preferences/preference.h"
#include "tests/support/backend/backend_test.h"
#include "tests/support/profile.h"

#include <QDir>

namespace quarn::test {
namespace {

using namespace testing;
using ExamStateTest = BackendTest;

TEST_F(ExamStateTest, OnlyTheMarkerFileSwitchesTheModeOn) {
    const QString marker = applicationSupportPath("exam");
    // Neither a stored setting of true nor a folder with the marker's name may switch the mode on.
    await(BoolPreference("exam_activated", PreferenceKind::setting).set(true));
    ASSERT_TRUE(QDir().mkpath(marker));
    Exam::initialize();
    EXPECT_FALSE(Exam::activated);

    // The folder has to go first, because a file cannot take its name while it is there.
    ASSERT_TRUE(QDir().rmdir(marker) && writeFileAtomically(marker, {}));
    Exam::initialize();
    EXPECT_TRUE(Exam::activated);

    await(Exam::saveActivated());
    await(Exam::saveActivated());
    Exam::initialize();
    EXPECT_FALSE(Exam::activated);
    EXPECT_EQ(BoolPreference("exam_activated", PreferenceKind::setting).value(), false);
}

TEST_F(ExamStateTest, APairedComputerKeepsItsSecretsAndRunsAScheduledExam) {
    Exam::code = server.examComputerToken();
    await(Exam::saveCode());
    await(whenAll(api->getV2ExamComputer(), api->getV2ExamComputerQuestionCatalogs()));
    const QString session = await(api->getV2ExamComputerOpenLearningSessions()).front()->id;
    await(api->patchV2ExamComputerStart(session, {.startedAt = clock.now()}));

    EXPECT_THAT(api->startedLearningSessionIds(), ElementsAre(session));
    EXPECT_THAT(api->questionCalculator().examModels(), Not(IsEmpty()));

    const QString password = api->examComputer()->adminPassword.value();
    // Static members outlive restart(). Overwriting them first makes sure that the values below
    // come from the store and are not left over from the pairing.
    Exam::code = Exam::password = "forgotten";
    restart();
    Exam::initialize();
    EXPECT_EQ(Exam::code, server.examComputerToken());
    EXPECT_EQ(Exam::password, password);
    EXPECT_EQ(Profile::current().secrets["exam_password"], password);
}

} // namespace
} // namespace quarn::test
