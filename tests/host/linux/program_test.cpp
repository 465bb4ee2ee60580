#include "core/files.h"
#include "host/linux/single_instance.h"
#include "tests/support/waiting.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

#include <gmock/gmock.h>
#include <poll.h>

#include <filesystem>

namespace quarn {
namespace {

using testing::HasSubstr;
using testing::Not;

/// One launch of the program, with all that it has printed.
class Launch {
public:
    // Adds to whatever environment it is given, so that a caller's own variables stay while the
    // profile always lies inside the test's folder.
    Launch(const QString& folder, const QStringList& arguments,
           QProcessEnvironment environment = QProcessEnvironment::systemEnvironment()) {
        environment.insert("XDG_DATA_HOME", folder + "/profile");
        environment.insert("DBUS_SESSION_BUS_ADDRESS", "disabled:"); // spares the user's keyring
        process.setProcessEnvironment(environment);
        // Error messages end up in the same text as the probe's lines, where the tests look for
        // both.
        process.setProcessChannelMode(QProcess::MergedChannels);
        process.start(folder + "/vumbel", arguments);
    }
    ~Launch() {
        // Ends the program without a chance to tidy up, then waits, so that it no longer runs when
        // the next launch starts.
        process.kill();
        process.waitForFinished();
    }

    // Reading takes the bytes out of the process, so they are gathered here; a line that came
    // before the call is still found.
    const std::string& output() { return m_output += process.readAll().toStdString(); }

    // The newline makes sure that the line is complete: "shown 640x480" is not found while only
    // part of it has arrived. The start is not checked, so the end of a longer line would match
    // too.
    testing::AssertionResult prints(const std::string& line) {
        if (test::waitUntil([&] { return output().find(line + '\n') != std::string::npos; }))
            return testing::AssertionSuccess();
        return testing::AssertionFailure() << "It printed:\n" << output();
    }

    // Gives -1 for a program that still runs after the wait or that crashed, so neither passes for
    // an exit with 0 or 1.
    int exitCode() {
        process.waitForFinished();
        const bool ended =
            process.state() == QProcess::NotRunning && process.exitStatus() == QProcess::NormalExit;
        return ended ? process.exitCode() : -1;
    }

    QProcess process;

private:
    std::string m_output;
};

/// The program in a folder of its own, with the probe as its `app`.
class LinuxHost : public testing::Test {
protected:
    LinuxHost() {
        // The profile exists before the first launch because some tests put the marker into it or
        // claim it themselves.
        QDir().mkpath(folder + "/data");
        QDir().mkpath(profile);
        QFile::copy(BUNDLE_DIRECTORY "/vumbel", folder + "/vumbel");
        QFile::link(PROBE_APP, folder + "/data/libapp.so");
    }

    Launch launch(const QStringList& arguments = {}) const { return {folder, arguments}; }

    // The order matters: folder is built from directory, and profile from folder. The space and
    // the umlaut take every test through a path that is not plain ASCII.
    QTemporaryDir directory;
    QString folder = directory.filePath("Fahrschule Süd");
    QString profile = folder + "/profile/Vumbel/Vumbel";
};

TEST_F(LinuxHost, PassesItsArgumentsToTheApplicationButNotToQt) {
    // Qt would take "-platform hostile" as the name of a platform plug-in and fail to start, so
    // the window's appearance shows that Qt never saw it.
    Launch first = launch({"quarn://frage/ä", "-platform", "hostile"});
    ASSERT_TRUE(first.prints("shown 640x480"));
    EXPECT_TRUE(first.prints("assets " + folder.toStdString() + "/data/assets"));
    EXPECT_TRUE(first.prints("arguments quarn://frage/ä|-platform|hostile"));
    EXPECT_TRUE(first.prints("initial quarn://frage/ä"));
}

TEST_F(LinuxHost, HandsLaterLinksOverAndEndsInGoodOrder) {
    Launch first = launch();
    ASSERT_TRUE(first.prints("shown 640x480"));
    EXPECT_EQ(launch({"do://maximize"}).exitCode(), 0);
    EXPECT_TRUE(first.prints("state maximized"));
    EXPECT_EQ(launch({"do://close"}).exitCode(), 0);
    // Waits for the end first; the probe prints "ended" in its destructor, which shows that the
    // widget was destroyed and not just cut off.
    EXPECT_EQ(first.exitCode(), 0);
    EXPECT_TRUE(first.prints("ended"));
}

TEST_F(LinuxHost, RestoresAMinimizedWindowAtASecondLaunch) {
    Launch first = launch();
    ASSERT_TRUE(first.prints("shown 640x480"));
    ASSERT_EQ(launch({"do://minimize"}).exitCode(), 0);
    ASSERT_TRUE(first.prints("state minimized"));
    EXPECT_EQ(launch().exitCode(), 0);
    EXPECT_TRUE(first.prints("state normal"));
}

TEST_F(LinuxHost, StartsAgainAfterItWasKilled) {
    // The unnamed launch is destroyed at the end of its statement, which kills the program before
    // the next line starts it again.
    ASSERT_TRUE(launch().prints("shown 640x480"));
    EXPECT_TRUE(launch().prints("shown 640x480"));
}

TEST_F(LinuxHost, StartsInPlaceOfAnInstanceThatEndsBeforeItAnswers) {
    // The test itself plays the first instance, in the same profile that the launched program will
    // use.
    auto dying = std::make_unique<host::SingleInstance>(profile.toStdString());
    ASSERT_EQ(dying->claimOrHandOver(""), host::SingleInstance::Outcome::First);
    Launch second = launch({"quarn://frage/7"});
    // Waits for the knock to arrive. Without this, the claim could be gone before the second
    // launch looks, and it would start as an ordinary first instance.
    pollfd knock{.fd = dying->descriptor(), .events = POLLIN, .revents = 0};
    ASSERT_EQ(poll(&knock, 1, 30'000), 1) << second.output();
    dying.reset(); // as if killed with the knock unread

    EXPECT_TRUE(second.prints("shown 640x480"));
    EXPECT_TRUE(second.prints("initial quarn://frage/7"));
}

TEST_F(LinuxHost, TheMarkerMakesAKioskThatTheApplicationCannotUndo) {
    ASSERT_TRUE(writeFileAtomically(profile + "/exam", {}));
    Launch kiosk = launch();
    ASSERT_TRUE(kiosk.prints("shown as kiosk"));
    for (const char* link : {"do://maximize", "do://minimize", "do://close"})
        EXPECT_EQ(launch({link}).exitCode(), 0);
    // Closing still works. Once the program has ended its output is complete, so the absence of a
    // "state" line proves that the other two links changed nothing.
    EXPECT_EQ(kiosk.exitCode(), 0);
    EXPECT_THAT(kiosk.output(), Not(HasSubstr("state ")));
}

TEST_F(LinuxHost, AKioskClosesOnlyAtTheApplicationsWord) {
    // The counterpart without a marker: the same request does close a normal window. It has to end
    // before the kiosk is launched, which would otherwise hand over to it.
    Launch normal = launch();
    ASSERT_TRUE(normal.prints("shown 640x480"));
    EXPECT_EQ(launch({"do://ask-to-close"}).exitCode(), 0);
    EXPECT_EQ(normal.exitCode(), 0);

    ASSERT_TRUE(writeFileAtomically(profile + "/exam", {}));
    Launch kiosk = launch();
    ASSERT_TRUE(kiosk.prints("shown as kiosk"));
    EXPECT_EQ(launch({"do://ask-to-close"}).exitCode(), 0);
    // The probe queues this report behind the close event, so it tells the state after the event
    // was handled.
    EXPECT_TRUE(kiosk.prints("still open"));
    EXPECT_EQ(launch({"do://close"}).exitCode(), 0);
    EXPECT_EQ(kiosk.exitCode(), 0);
}

TEST_F(LinuxHost, ADirectoryIsNoMarker) {
    ASSERT_TRUE(QDir().mkpath(profile + "/exam"));
    EXPECT_TRUE(launch().prints("shown 640x480"));
}

TEST_F(LinuxHost, SaysWhyWhenTheApplicationIsMissing) {
    ASSERT_TRUE(QFile::remove(folder + "/data/libapp.so"));
    Launch first = launch();
    EXPECT_EQ(first.exitCode(), 1);
    EXPECT_THAT(first.output(), HasSubstr("libapp.so"));
}

TEST_F(LinuxHost, StopsBeforeTheApplicationWhenAnotherThreadHasTakenQt) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("PROBE_TAKES_QT", "1");
    Launch first(folder, {}, environment);
    EXPECT_EQ(first.exitCode(), 1);
    EXPECT_THAT(first.output(),
                HasSubstr("Cannot start the application in " + folder.toStdString() +
                          "/data: another thread used Qt before"));
    // The probe prints this line first when it is created, so its absence shows that the start
    // stopped before that.
    EXPECT_THAT(first.output(), Not(HasSubstr("assets ")));
}

TEST_F(LinuxHost, StartsTheRealApplicationFromACopyOfTheBundle) {
    // The link to the probe has to go first, as the copy does not overwrite and would throw on the
    // existing name.
    ASSERT_TRUE(QFile::remove(folder + "/data/libapp.so"));
    std::filesystem::copy(BUNDLE_DIRECTORY "/data", folder.toStdString() + "/data",
                          std::filesystem::copy_options::recursive);
    ASSERT_TRUE(writeFileAtomically(folder + "/data/assets/.env", "BASE_URL=http://127.0.0.1:1/"));

    // Registering its scheme is the last step of the application's start.
    Launch first = launch();
    const QString entry = folder + "/profile/applications/vumbel.desktop";
    ASSERT_TRUE(test::waitUntil([&] { return QFile::exists(entry); })) << first.output();
    EXPECT_THAT(readFile(entry)->toStdString(), HasSubstr(folder.toStdString() + "/vumbel"));
    // The real application must take the knock of a second launch as the probe does, and go on
    // running.
    EXPECT_EQ(launch().exitCode(), 0);
    EXPECT_EQ(first.process.state(), QProcess::Running) << first.output();
}

} // namespace
} // namespace quarn
