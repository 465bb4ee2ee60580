#include "core/files.h"
#include "core/manual_clock.h"
#include "core/paths.h"
#include "core/preferences/migrations.h"
#include "core/preferences/preference_store.h"
#include "tests/support/log_capture.h"
#include "tests/support/profile.h"
#include "tests/support/waiting.h"

#include <QFile>

namespace quarn {
namespace {

using test::await;
using test::Profile;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

constexpr IntPreference kMode("theme_mode");
constexpr DoublePreference kSpeed("question_screen_tts_speed");
constexpr StringPreference kToken("auth_token");
constexpr IntPreference kVersion("migration_version");

QString filePath() {
    return applicationSupportPath("preferences.json");
}

std::string fileText() {
    return readFile(filePath()).value_or("").toStdString();
}

void restart(PreferenceMigrations migrations = {}) {
    Profile::current().restart();
    await(Preference::init(std::move(migrations)));
}

TEST(Preferences, KeepTheirKindAcrossARestartAndSecretsOutOfTheFile) {
    EXPECT_THROW(kMode.value(), Failure);
    await(whenAll(kToken.set("s3cret"), kMode.set((1LL << 60) + 1), kSpeed.set(2.0)));
    restart();
    EXPECT_EQ(kMode.value(), (1LL << 60) + 1);
    EXPECT_EQ(kSpeed.value(), 2.0);
    EXPECT_EQ(kToken.value(), "s3cret");
    EXPECT_THROW(IntPreference("question_screen_tts_speed").value(), Failure);
    EXPECT_THAT(fileText(), Not(HasSubstr("s3cret")));

    await(Preference::clearStorage());
    restart();
    EXPECT_FALSE(kMode.value() || kToken.value());
}

TEST(Preferences, StartWithDefaultsWhenTheFileIsDamaged) {
    ASSERT_TRUE(writeFileAtomically(filePath(), R"({"theme_mode": {"in)"));
    restart();
    EXPECT_FALSE(kMode.value());
    EXPECT_TRUE(QFile::exists(filePath() + ".damaged"));
}

TEST(Preferences, KeepTheCopyOfEveryDamagedFile) {
    const QString aside = filePath() + ".damaged";
    for (int start = 1; start <= kDamagedCopies + 2; ++start) {
        ASSERT_TRUE(writeFileAtomically(filePath(), "{" + QByteArray::number(start)));
        restart();
        await(kMode.set(start));
    }

    EXPECT_EQ(readFile(aside), "{1");
    EXPECT_EQ(readFile(aside + "-2"), "{2");
    EXPECT_EQ(readFile(aside + "-" + QString::number(kDamagedCopies - 1)),
              "{" + QByteArray::number(kDamagedCopies - 1));
    EXPECT_EQ(readFile(aside + "-" + QString::number(kDamagedCopies)),
              "{" + QByteArray::number(kDamagedCopies + 2))
        << "only the last copy makes way for a newer one";
    EXPECT_FALSE(QFile::exists(aside + "-" + QString::number(kDamagedCopies + 1)));
    EXPECT_EQ(kMode.value(), kDamagedCopies + 2);
}

TEST(Preferences, RenameTheKeysOfOlderReleases) {
    ASSERT_TRUE(writeFileAtomically(filePath(), R"({
        "themeMode": {"int": 2}, "theme_mode": {"int": 0}, "questionScreenTtsSpeed": {"double": 1.5},
        "password": {"string": "s3cret"}, "backgroundPerm": {"list": ["a"]}})"));
    restart(localStorageMigrations());
    restart();
    EXPECT_EQ(kMode.value(), 2);
    EXPECT_EQ(kSpeed.value(), 1.5);
    EXPECT_EQ(kVersion.value(), 1);
    EXPECT_EQ(Profile::current().secrets["exam_password"], "s3cret");
    for (const char* gone : {"s3cret", "themeMode", "background"})
        EXPECT_THAT(fileText(), Not(HasSubstr(gone)));
}

TEST(Preferences, RetryFromTheMigrationThatFailed) {
    std::vector<int> ran;
    bool broken = true;
    PreferenceMigrations migrations;
    for (const int number : {3, 1, 2}) {
        migrations[number] = [&, number](PreferenceStore&) {
            if (number == 2 && broken)
                throw Failure("disk on fire");
            ran.push_back(number);
            return readyTask();
        };
    }
    EXPECT_THAT([&] { restart(migrations); },
                testing::ThrowsMessage<Failure>(
                    "Failed to migrate preferences to version 2: disk on fire"));
    EXPECT_EQ(kVersion.value(), 1);

    broken = false;
    restart(migrations);
    await(Preference::init(migrations));
    EXPECT_THAT(ran, ElementsAre(1, 2, 3));
}

TEST(Preferences, InMemoryOnlyIgnoreAStoredSessionAndLeaveTheDiskAlone) {
    await(whenAll(kToken.set("owner"), kMode.set(1)));
    Preference::switchToRamOnly();
    EXPECT_EQ(kMode.value(), 1);
    EXPECT_FALSE(kToken.value());

    await(whenAll(kToken.set("visitor"), kSpeed.set(2)));
    await(Preference::clearStorage());
    EXPECT_FALSE(kMode.value());
    restart();
    EXPECT_EQ(kToken.value(), "owner");
    EXPECT_EQ(kMode.value(), 1);
    EXPECT_FALSE(kSpeed.value());
}

TEST(Preferences, KeepSecretsInMemoryWhenTheKeyringNeverAnswers) {
    struct LockedKeyring : SecretStore {
        Task<std::optional<QString>> read(QString) override { return never.task(); }
        Task<> write(QString, QString) override { co_await never.task(); }
        Task<> remove(QString) override { co_await never.task(); }
        Completer<std::optional<QString>> never;
    };
    ManualClock clock;
    const test::LogCapture log;
    Preference::useStore(
        std::make_unique<PreferenceStore>(filePath(), std::make_unique<LockedKeyring>()));
    const auto stored = kToken.set("s3cret");
    clock.advance(3s);

    EXPECT_FALSE(await(stored));
    EXPECT_TRUE(await(kMode.set(1)));
    EXPECT_EQ(kToken.value(), "s3cret");
    EXPECT_THAT(fileText(), Not(HasSubstr("s3cret")));
    EXPECT_THAT(log.text(), HasSubstr("No protected store answers"));
}

TEST(Preferences, ShowAHintOnceOrOncePerKey) {
    restart();
    int shown = 0;
    const auto show = [&] { return ++shown, readyTask(); };
    constexpr SeenDialogPreference hint("dialog_homescreen");
    EXPECT_THROW(await(hint.openIfUnseen([]() -> Task<> { throw Failure("no"); })), Failure);
    EXPECT_FALSE(await(hint.openIfUnseen(show)));
    EXPECT_TRUE(await(hint.openIfUnseen(show)));

    constexpr SeenKeyDialogPreference keyed("dialog_selected_question_catalog");
    for (const char* key : {"7", "7", "8"})
        await(keyed.openIfUnseen(key, show));
    EXPECT_EQ(shown, 3);
}

} // namespace
} // namespace quarn
