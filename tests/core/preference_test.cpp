/*
 * Takes preferences through restarts, damaged files, refused writes, migrations and a mode that
 * stays in memory. The constants carry just a key and a kind, while the values sit behind
 * Preference, which init() fills and useStore() gives another store. A value seen after restart()
 * therefore comes from storage and not from memory. Where waiting matters, a ManualClock is made
 * first and retries happen only as the test advances it. Notices and refusal() are the two ways in
 * which trouble with the file is reported.
 */
#include "core/files.h"
#include "core/manual_clock.h"
#include "core/paths.h"
#include "core/preferences/migrations.h"
#include "core/preferences/preference_store.h"
#include "tests/support/log_capture.h"
#include "tests/support/profile.h"
#include "tests/support/waiting.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace quarn {
namespace {

using test::await;
using test::Profile;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

constexpr IntPreference kMode("theme_mode", PreferenceKind::setting);
constexpr DoublePreference kSpeed("question_screen_tts_speed", PreferenceKind::setting);
// Goes to the secret store and not into the file, although it is declared like the other settings.
constexpr StringPreference kToken("auth_token", PreferenceKind::setting);
constexpr IntPreference kVersion("migration_version", PreferenceKind::setting);
// A copy is brought anew by the next start, so a refused write of it is not reported the way that
// of a setting is.
constexpr StringPreference kSchoolColours("white_label_color_scheme_light", PreferenceKind::copy);

QString filePath() {
    return applicationSupportPath("preferences.json");
}

std::string fileText() {
    return readFile(filePath()).value_or("").toStdString();
}

// Answers at once, finds nothing and drops what it is given, so that tests using it depend on the
// file alone.
struct NoSecrets : SecretStore {
    Task<std::optional<QString>> read(QString) override { co_return std::nullopt; }
    Task<> write(QString, QString) override { co_return; }
    Task<> remove(QString) override { co_return; }
};

// Migrations run inside init(), so the failure of one is thrown out of this function.
void restart(PreferenceMigrations migrations = {}) {
    Profile::current().restart();
    await(Preference::init(std::move(migrations)));
}

TEST(Preferences, KeepTheirKindAcrossARestartAndSecretsOutOfTheFile) {
    // Nothing is loaded yet, so reading throws, whereas the set() calls below work without init().
    EXPECT_THROW(kMode.value(), Failure);
    // 2^60 + 1 needs 61 bits and a double holds 53, so a detour through a JSON double would lose
    // the 1. The speed 2.0 looks like a whole number and must still come back as a double.
    await(whenAll(kToken.set("s3cret"), kMode.set((1LL << 60) + 1), kSpeed.set(2.0)));
    restart();
    EXPECT_EQ(kMode.value(), (1LL << 60) + 1);
    EXPECT_EQ(kSpeed.value(), 2.0);
    EXPECT_EQ(kToken.value(), "s3cret");
    // Reading a stored double through an int preference throws; it is not converted.
    EXPECT_THROW(IntPreference("question_screen_tts_speed", PreferenceKind::setting).value(),
                 Failure);
    EXPECT_THAT(fileText(), Not(HasSubstr("s3cret")));

    await(Preference::clearStorage());
    restart();
    EXPECT_FALSE(kMode.value() || kToken.value());
}

TEST(Preferences, StartWithDefaultsWhenTheFileIsDamaged) {
    // Breaks off inside the first value, so there is nothing before the damage to keep.
    ASSERT_TRUE(writeFileAtomically(filePath(), R"({"theme_mode": {"in)"));
    restart();
    EXPECT_FALSE(kMode.value());
    EXPECT_TRUE(QFile::exists(filePath() + ".damaged"));
}

TEST(Preferences, KeepTheCopyOfEveryDamagedFile) {
    const QString aside = filePath() + ".damaged";
    // The first copy is called ".damaged", later ones get "-2", "-3" and so on up to the limit.
    // With a limit of 5 there would be seven rounds: the copies of rounds 1 to 4 stay, and "-5"
    // ends up with round 7 after holding 5 and 6.
    for (int start = 1; start <= kDamagedCopies + 2; ++start) {
        ASSERT_TRUE(writeFileAtomically(filePath(), "{" + QByteArray::number(start)));
        restart();
        // Puts a sound file back in place, which also shows that storing works again after the
        // reset.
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

TEST(Preferences, KeepWhatCameBeforeTheDamageAndTellOfTheResetUntilConfirmed) {
    for (const auto& [damaged, mode, told] :
         {std::tuple{QByteArray("\x00\x7f garbage"), std::optional<qint64>(),
                     PreferenceNotice::reset},
          {R"({"theme_mode": {"int": 2}, "question_screen_tts_speed": {"double": 1.)",
           std::optional<qint64>(2), PreferenceNotice::partlyReset}}) {
        SCOPED_TRACE(damaged.toStdString());
        ASSERT_TRUE(writeFileAtomically(filePath(), damaged));
        restart();
        EXPECT_EQ(kMode.value(), mode);
        EXPECT_FALSE(kSpeed.value()) << "it is where the damage is";
        EXPECT_THAT(Preference::takeNotices(), ElementsAre(told));
        EXPECT_THAT(Preference::takeNotices(), IsEmpty()) << "once";

        // Taking a notice only silences it for this run. It returns at the next start until
        // confirmNotices() has succeeded, and neither step may change the values that were kept.
        restart();
        EXPECT_THAT(Preference::takeNotices(), ElementsAre(told)) << "not yet confirmed";
        EXPECT_TRUE(await(Preference::confirmNotices()));
        restart();
        EXPECT_THAT(Preference::takeNotices(), IsEmpty());
        EXPECT_EQ(kMode.value(), mode);
    }
}

TEST(Preferences, KeepChangesThatTheFileRefusesAndWriteThemAfterEverLongerWaits) {
    ManualClock clock;
    // A file where the folder belongs, so that nothing can be written, as on a full disk.
    const QString blocked = applicationSupportPath("blocked");
    const QString path = blocked + "/preferences.json";
    ASSERT_TRUE(writeFileAtomically(blocked, {}));
    Preference::useStore(std::make_unique<PreferenceStore>(path, std::make_unique<NoSecrets>()));
    await(Preference::init());

    // set() tells whether the value reached the disk, not whether it was accepted: both calls give
    // false, yet the values can be read and a single notice covers the two.
    EXPECT_FALSE(await(kMode.set(2)));
    EXPECT_FALSE(await(kSpeed.set(1.5)));
    EXPECT_EQ(kMode.value(), 2) << "memory keeps it";
    EXPECT_THAT(Preference::takeNotices(), ElementsAre(PreferenceNotice::unwritten)) << "once";

    // Tried again after 5 s, then 10 s later.
    clock.advance(5s);
    ASSERT_TRUE(QFile::remove(blocked));
    // The try at 5 s has failed already. 9 s more makes 14 s, just short of the next try at 15 s,
    // so freeing the folder does not bring about a write by itself.
    clock.advance(9s);
    EXPECT_FALSE(QFile::exists(path));
    // At 15 s one try writes both waiting changes.
    clock.advance(1s);
    EXPECT_THAT(readFile(path).value_or("").toStdString(),
                AllOf(HasSubstr("theme_mode"), HasSubstr("question_screen_tts_speed")));
    EXPECT_THAT(Preference::takeNotices(), IsEmpty()) << "nothing more to say";

    // A new refusal is news again, and the next change is a try of its own.
    ASSERT_TRUE(QFile::remove(path) && QDir().rmdir(blocked) && writeFileAtomically(blocked, {}));
    EXPECT_FALSE(await(kMode.set(3)));
    EXPECT_THAT(Preference::takeNotices(), ElementsAre(PreferenceNotice::unwritten));
    ASSERT_TRUE(QFile::remove(blocked));
    EXPECT_TRUE(await(kMode.set(4)));
    EXPECT_THAT(readFile(path).value_or("").toStdString(), HasSubstr(R"("int": 4)"));
}

TEST(Preferences, SayWhyTheFileRefusesOnlyOnceASettingIsAffectedAndNoMoreOnceItIsWritten) {
    ManualClock clock;
    // A file where the folder belongs: nothing can be written, from the first start on.
    const QString blocked = applicationSupportPath("blocked");
    const QString path = blocked + "/preferences.json";
    ASSERT_TRUE(writeFileAtomically(blocked, {}));
    Preference::useStore(std::make_unique<PreferenceStore>(path, std::make_unique<NoSecrets>()));
    await(Preference::init(localStorageMigrations()));

    // Only copies are unwritten, which the next start brings anew: the migrations' number and
    // the school's colours.
    EXPECT_EQ(kVersion.value(), 1);
    // The result is still false for a copy; only refusal() and the notices stay silent.
    EXPECT_FALSE(await(kSchoolColours.set("{}")));
    EXPECT_EQ(Preference::refusal(), std::nullopt);
    EXPECT_THAT(Preference::takeNotices(), IsEmpty());

    EXPECT_FALSE(await(kMode.set(2)));
    EXPECT_EQ(Preference::refusal().value_or(WriteFailure{}).kind, WriteFailure::Kind::refused);
    EXPECT_THAT(Preference::takeNotices(), ElementsAre(PreferenceNotice::unwritten));

    // Once the file takes them, nothing is refused any more.
    ASSERT_TRUE(QFile::remove(blocked));
    // The clock has not moved since the first refusal, so 5 s reaches the first retry.
    clock.advance(5s);
    EXPECT_THAT(readFile(path).value_or("").toStdString(), HasSubstr("theme_mode"));
    EXPECT_EQ(Preference::refusal(), std::nullopt);
}

TEST(Preferences, SetAsideAFolderInTheFilesPlaceAndTellOfTheReset) {
    ASSERT_TRUE(await(kMode.set(2)));
    ASSERT_TRUE(QFile::remove(filePath()) && QDir().mkdir(filePath()));
    // Moves the folder aside whole, under the name a damaged file would get, which frees the path
    // for the write below.
    restart();
    EXPECT_THAT(Preference::takeNotices(), ElementsAre(PreferenceNotice::reset));
    EXPECT_TRUE(QFileInfo(filePath() + ".damaged").isDir());
    EXPECT_EQ(kMode.value(), std::nullopt);
    EXPECT_TRUE(await(kMode.set(3))) << "its place is free for the file again";
    EXPECT_EQ(Preference::refusal(), std::nullopt);
    EXPECT_THAT(fileText(), HasSubstr(R"("int": 3)"));
}

TEST(Files, TellWhyAWriteWasRefusedAsItFailsAndAfterwardsAlike) {
    using enum WriteFailure::Kind;
    const QString folder = applicationSupportPath("folder");
    const QString blocked = applicationSupportPath("blocked");
    ASSERT_TRUE(QDir().mkpath(folder) && writeFileAtomically(blocked, {}));
    // The last size is about 2^62 bytes on a 64-bit system, more than a disk offers and more than
    // could be held in memory for a real write.
    const struct {
        const char* what;
        QString path;
        qsizetype bytes;
        WriteFailure::Kind kind;
    } cases[]{
        {"a folder in the file's place", folder, 10, notAFile},
        {"a file in the folder's place", blocked + "/a/b.json", 10, refused},
        {"more than the disk has room for", applicationSupportPath("big.json"),
         std::numeric_limits<qsizetype>::max() / 2, noRoom},
    };
    for (const auto& tried : cases) {
        SCOPED_TRACE(tried.what);
        // refusalOf() finds the reason from the path and the size alone, and replaceFile() must
        // name the same one from a real attempt.
        EXPECT_EQ(refusalOf(tried.path, tried.bytes).kind, tried.kind);
        // No disk can be filled here; the others fail as they are written.
        if (tried.kind != noRoom)
            EXPECT_EQ(replaceFile(tried.path, QByteArray(tried.bytes, 'x')).value().kind,
                      tried.kind);
    }
}

TEST(Preferences, RenameTheKeysOfOlderReleases) {
    // Both the old and the new key of the mode are present, and the old one wins: 2 replaces 0.
    // The password moves to the secret store under a new name, and backgroundPerm is dropped.
    ASSERT_TRUE(writeFileAtomically(filePath(), R"({
        "themeMode": {"int": 2}, "theme_mode": {"int": 0}, "questionScreenTtsSpeed": {"double": 1.5},
        "password": {"string": "s3cret"}, "backgroundPerm": {"list": ["a"]}})"));
    restart(localStorageMigrations());
    // The second start runs without migrations, so the values below must have been written by the
    // first.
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
    // Added out of order on purpose: they must run by number.
    for (const int number : {3, 1, 2}) {
        // The number is captured by value, since the loop variable is gone by the time a migration
        // runs.
        migrations[number] = [&, number](PreferenceStore&) {
            if (number == 2 && broken)
                throw Failure("disk on fire");
            ran.push_back(number);
            return readyTask();
        };
    }
    // Migration 1 runs and is recorded, 2 throws before it notes its number, and 3 is not tried.
    EXPECT_THAT([&] { restart(migrations); },
                testing::ThrowsMessage<Failure>(
                    "Failed to migrate preferences to version 2: disk on fire"));
    EXPECT_EQ(kVersion.value(), 1);

    broken = false;
    // Continues with 2 and 3. The further init() finds all of them done, so no number appears
    // twice in ran.
    restart(migrations);
    await(Preference::init(migrations));
    EXPECT_THAT(ran, ElementsAre(1, 2, 3));
}

TEST(Preferences, InMemoryOnlyIgnoreAStoredSessionAndLeaveTheDiskAlone) {
    await(whenAll(kToken.set("owner"), kMode.set(1)));
    // Settings already loaded stay readable, but the stored token is hidden from here on.
    Preference::switchToRamOnly();
    EXPECT_EQ(kMode.value(), 1);
    EXPECT_FALSE(kToken.value());

    await(whenAll(kToken.set("visitor"), kSpeed.set(2)));
    // Clears memory only: after the restart the owner's token and mode are back from the disk, and
    // the visitor's speed was never stored.
    await(Preference::clearStorage());
    EXPECT_FALSE(kMode.value());
    restart();
    EXPECT_EQ(kToken.value(), "owner");
    EXPECT_EQ(kMode.value(), 1);
    EXPECT_FALSE(kSpeed.value());
}

TEST(Preferences, KeepSecretsInMemoryWhenTheKeyringNeverAnswers) {
    // Its completer is never completed, so reading, writing and removing all wait without end.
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
    // Not awaited yet, because it hangs on the keyring until the clock has moved.
    const auto stored = kToken.set("s3cret");
    // After 3 s the store gives up on the keyring. The token then counts as not stored but stays
    // readable, and ordinary settings are written as usual.
    clock.advance(3s);

    EXPECT_FALSE(await(stored));
    EXPECT_TRUE(await(kMode.set(1)));
    EXPECT_EQ(kToken.value(), "s3cret");
    EXPECT_THAT(fileText(), Not(HasSubstr("s3cret")));
    EXPECT_THAT(log.text(), HasSubstr("No protected store answers"));
}

TEST(Preferences, ShowAHintOnceOrOncePerKey) {
    // Loads the preferences first, as a read before init() would throw a Failure too and hide what
    // is tested below.
    restart();
    int shown = 0;
    const auto show = [&] { return ++shown, readyTask(); };
    constexpr SeenDialogPreference hint("dialog_homescreen", PreferenceKind::setting);
    // A dialog that fails does not count as seen, so the next call shows it. The result tells
    // whether it had been seen before: false for the call that shows it, true after that.
    EXPECT_THROW(await(hint.openIfUnseen([]() -> Task<> { throw Failure("no"); })), Failure);
    EXPECT_FALSE(await(hint.openIfUnseen(show)));
    EXPECT_TRUE(await(hint.openIfUnseen(show)));

    constexpr SeenKeyDialogPreference keyed("dialog_selected_question_catalog",
                                            PreferenceKind::setting);
    for (const char* key : {"7", "7", "8"})
        await(keyed.openIfUnseen(key, show));
    // One showing for the hint and one each for the keys 7 and 8.
    EXPECT_EQ(shown, 3);
}

} // namespace
} // namespace quarn
