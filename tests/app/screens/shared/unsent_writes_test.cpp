/*
 * Drives the question that comes before closing the app or signing out when something would be
 * lost. The fixture runs a backend with a small queue file, a window and a navigator, and the
 * tests either fill that file or block a file or folder on disk. They then ask to leave, and
 * follow the outcome through three signs: the returned flag, the dialog on the window, and the
 * list of departures that the callbacks write to.
 */
#include "app/navigator/app_navigator.h"
#include "app/provider/stores.h"
#include "app/screens/shared/unsent_writes.h"
#include "core/files.h"
#include "core/paths.h"
#include "core/preferences/preference.h"
#include "tests/support/backend/backend_test.h"
#include "tests/support/backend/numbered_answer.h"
#include "tests/support/driver/driver.h"
#include "tests/support/log_capture.h"
#include "tests/support/platform/fake_platform.h"
#include "ui/basic/text.h"
#include "ui/layout/scaffold.h"
#include "ui/navigation/navigator.h"

#include <QDir>
#include <QFile>

namespace quarn::test {
namespace {

using namespace testing;

/// The departures of a learner whose queue file is small enough to fill, as a full disk is.
class UnsentWritesTest : public BackendTest {
protected:
    // The order matters: the capacity of 64 KiB is set before restart(), the stores are built from
    // the api after signing in, and the anchor is dereferenced only once the window has its
    // content and the driver has advanced.
    UnsentWritesTest() {
        settings.queueCapacity = 64 << 10;
        restart();
        signIn();
        stores.emplace(system.platform, *api);
        window.resize(1000, 700);
        window.setContent(
            Provide<Stores>{&*stores, NavigatorHost{Anchored{&page, Text{"Start"}}, &navigator}});
        driver.advance(0ms);
        AppNavigator::attach(*page, [](const QString& name, const std::any&) {
            return Route{Scaffold{.body = Text{name}}, name};
        });
    }

    /// Queues answers during an outage until the file refuses an upload, which memory alone then
    /// holds. Returns how many answers that upload carries.
    qsizetype fillUntilTheFileRefuses() {
        // The loop watches the log for the refusal, and the limit of 100 uploads makes a file that
        // never refuses fail the check below instead of looping forever. Question numbers keep
        // rising across uploads, so no answer repeats an earlier one. Only the last upload is
        // unsaved, which is why the result is the size of one upload, 100, and not the total.
        const LogCapture log;
        server.goOffline();
        constexpr int kPerUpload = 100;
        qint64 question = 0;
        for (int upload = 0; upload < 100 && log.text().find("disk is full") == std::string::npos;
             ++upload) {
            V2QuestionAnswersPost post;
            for (int answer = 0; answer < kPerUpload; ++answer)
                post.answers.append(numberedAnswer(++question).answers[0]);
            await(api->postV2StudentQuestionAnswers(post));
        }
        EXPECT_THAT(log.text(), HasSubstr("database or disk is full"));
        EXPECT_THAT(backend->offlineQueue().unsaved(), SizeIs(1));
        return kPerUpload;
    }

    /// Leaves as closing the window does, or as signing out with "Abmelden"; notes which way it
    /// went.
    bool leave(const QString& question, const QString& action) {
        // True means that the departure is held back and one of the two callbacks may follow
        // later. False means that the caller may go at once, and then neither callback runs.
        UnsentWrites::Departure departure{
            .question = question,
            .action = action,
            .whenSent = [this] { departures.append("sent"); },
            .despiteLoss = [this] { departures.append("despite loss"); }};
        UnsentWrites& writes = stores->get<UnsentWrites>();
        return action == "Abmelden" ? writes.holdsBackSignOut(std::move(departure))
                                    : writes.holdsBackClose(std::move(departure));
    }

    // Members are destroyed in reverse order, so the driver goes before the window it refers to,
    // and the window before the navigator and the stores its content points to.
    FakePlatform system;
    std::optional<Stores> stores;
    Navigator navigator;
    RootWidget window;
    Driver driver{window, clock};
    Anchor page;
    QStringList departures;
};

TEST_F(UnsentWritesTest, LetsGoAtOnceWhileTheFileHoldsEverything) {
    // One answer fits into the file, so it is pending without being at risk, even though the
    // server cannot be reached.
    server.goOffline();
    await(api->postV2StudentQuestionAnswers(numberedAnswer(1)));
    ASSERT_THAT(backend->offlineQueue().pending(), SizeIs(1));
    EXPECT_FALSE(leave("Möchtest du die App wirklich schließen?", "App schließen"));
    EXPECT_THAT(departures, IsEmpty());
}

TEST_F(UnsentWritesTest, AsksBeforeLeavingLosesWhatOnlyMemoryHolds) {
    const qsizetype answers = fillUntilTheFileRefuses();
    const QString loss = QString::number(answers) +
                         " Antworten konnten weder gesendet noch auf diesem Computer gespeichert "
                         "werden. Sie gehen dabei verloren.";
    const struct {
        QString question, action;
    } departuresOf[] = {
        {"Möchtest du die App wirklich schließen?", "App schließen"},
        {"Möchtest du dich wirklich abmelden?", "Abmelden"},
    };
    // Each round first cancels and then confirms, for the same loss. The list is cleared at the
    // end so that the next round can again expect it to be empty. Confirming only runs the
    // callback, which here just takes a note, so the upload is still unsaved after both rounds.
    for (const auto& [question, action] : departuresOf) {
        SCOPED_TRACE(action.toStdString());
        ASSERT_TRUE(leave(question, action));
        driver.waitFor(question);
        EXPECT_TRUE(driver.sees(loss));
        driver.tap("Abbrechen").waitUntilGone(question);
        EXPECT_THAT(departures, IsEmpty()) << "staying loses nothing";

        ASSERT_TRUE(leave(question, action));
        driver.tap(action).waitUntilGone(question);
        EXPECT_THAT(departures, ElementsAre("despite loss"));
        departures.clear();
    }
    EXPECT_THAT(backend->offlineQueue().unsaved(), SizeIs(1)) << "nothing was given up yet";
}

TEST_F(UnsentWritesTest, SendsWhatOnlyMemoryHoldsAndThenLeavesWithoutAsking) {
    fillUntilTheFileRefuses();
    server.heal();
    // The departure is still held back, since memory holds an upload at this moment; sending it
    // then takes the place of the question. The empty queue at the end shows that the uploads in
    // the file went out too.
    ASSERT_TRUE(leave("Möchtest du dich wirklich abmelden?", "Abmelden"));
    driver.waitUntil([this] { return !departures.isEmpty(); }, "the departure");
    EXPECT_THAT(departures, ElementsAre("sent"));
    EXPECT_FALSE(driver.sees("Möchtest du dich wirklich abmelden?"));
    EXPECT_THAT(backend->offlineQueue().pending(), IsEmpty());
}

/// A file where a folder belongs refuses every write below it, and a folder where a file belongs
/// refuses that write, as a full disk does.
void block(const QString& path, bool isFolder) {
    // The old entry has to go before the other kind can take its name, and && stops at the first
    // step that fails. QFile::remove fails on a missing file, so a file must exist before it can
    // be blocked.
    ASSERT_TRUE(isFolder ? QDir(path).removeRecursively() && writeFileAtomically(path, {})
                         : QFile::remove(path) && QDir().mkdir(path));
}

void unblock(const QString& path, bool isFolder) {
    ASSERT_TRUE(isFolder ? QFile::remove(path) : QDir().rmdir(path));
}

TEST_F(UnsentWritesTest, ClosingWritesWhatMemoryHoldsForAFileOnceMoreAndNamesWhatStillCannotBe) {
    constexpr IntPreference kMode("theme_mode", PreferenceKind::setting);
    const QString preferences = applicationSupportPath("preferences.json");
    const QString cache = applicationSupportPath("response_cache");
    // Each row has a change that makes the app write to the blocked path, the loss that the dialog
    // must name, and a check that looks at the disk itself rather than at what the app believes.
    const struct {
        const char* what;
        QString path;
        bool isFolder;
        std::function<void()> change;
        QString loss;
        std::function<bool()> isWritten;
    } files[] = {
        {"the design", preferences, false, [&] { EXPECT_FALSE(await(kMode.set(1))); },
         "Deine letzten Einstellungen konnten auf diesem Computer nicht gespeichert werden. Sie "
         "gehen dabei verloren.",
         [&] { return readFile(preferences).value_or("").contains(R"("theme_mode": {)"); }},
        {"the profile's offline copy", cache, true, [&] { await(api->getV2Student()); },
         "Die zuletzt geladenen Inhalte konnten auf diesem Computer nicht gespeichert werden. Ohne "
         "Verbindung zeigt die App beim nächsten Start ältere.",
         [&] { return !QDir(cache).isEmpty(QDir::Files); }},
    };
    const QString question = "Möchtest du die App wirklich schließen?";
    for (const auto& file : files) {
        SCOPED_TRACE(file.what);
        block(file.path, file.isFolder);
        file.change();
        // Only closing asks about these files, because signing out leaves the program running with
        // its memory intact.
        EXPECT_FALSE(leave("Möchtest du dich wirklich abmelden?", "Abmelden"))
            << "the program goes on, and keeps trying";
        ASSERT_TRUE(leave(question, "App schließen")) << "the file still refuses it";
        driver.waitFor(question);
        EXPECT_TRUE(driver.sees(file.loss));
        driver.tap("Abbrechen").waitUntilGone(question);

        // Room again, and the window closed before any retry: the close writes it.
        unblock(file.path, file.isFolder);
        // Unblocking leaves neither file nor folder behind, so what is found after the next call
        // was written by that call.
        EXPECT_FALSE(file.isWritten());
        EXPECT_FALSE(leave(question, "App schließen"));
        EXPECT_TRUE(file.isWritten());
        EXPECT_THAT(departures, IsEmpty());
    }
}

} // namespace
} // namespace quarn::test
