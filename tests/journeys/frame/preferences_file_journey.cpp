#include "app/provider/theme.h"
#include "core/files.h"
#include "core/paths.h"
#include "tests/support/journey/journey.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace quarn {
namespace {

constexpr char kUnwritten[] = "Deine Einstellungen können auf diesem Computer gerade nicht";

class PreferencesFileJourney : public test::Journey {
protected:
    QString file() const { return applicationSupportPath("preferences.json"); }

    /// A folder in the file's place takes no write, as a full disk does.
    void refuseWrites() { ASSERT_TRUE(QFile::remove(file()) && QDir().mkdir(file())); }
    void makeRoom() { ASSERT_TRUE(QDir().rmdir(file())); }

    void chooseDesign(const QString& design) {
        app.tap("Einstellungen").tap("Design").tap(design).tap("Zurück");
    }
};

TEST_F(PreferencesFileJourney, SaysOnceThatSettingsCannotBeKeptAndWritesThemAsSoonAsItCan) {
    app.signIn();
    refuseWrites();
    chooseDesign("Dunkel");
    app.waitFor(kUnwritten).tap("Verstanden").advance(1s);
    chooseDesign("Dunkel (OLED)");
    app.advance(1s);
    EXPECT_FALSE(app.sees(kUnwritten)) << "once";
    EXPECT_TRUE(app.root().theme().isDark()) << "memory keeps it";

    makeRoom();
    app.advance(15s);
    app.restart().signIn();
    EXPECT_TRUE(app.settle().root().theme().isDark());
    EXPECT_FALSE(app.sees(kUnwritten));
}

TEST_F(PreferencesFileJourney, TheBarSaysWhyAndGoesByItselfOnceTheFileTakesTheSettings) {
    app.signIn();
    refuseWrites();
    chooseDesign("Dunkel");
    app.waitFor(kUnwritten);
    EXPECT_TRUE(app.sees("An der Stelle der Datei liegt ein Ordner."));
    EXPECT_FALSE(app.sees("Platz")) << "there is room";

    // The next try, 5 s after the refusal, writes them: the bar is no longer true.
    makeRoom();
    app.advance(6s);
    EXPECT_FALSE(app.sees(kUnwritten));
    EXPECT_TRUE(QFileInfo(file()).isFile());
}

TEST_F(PreferencesFileJourney, TheBarSpeaksTheLanguageThatTheLearnerChoosesWhileItShows) {
    app.signIn().quit();
    // Settings that cannot be read, and then cannot be written either.
    ASSERT_TRUE(QFile::remove(file()) && QDir().mkdir(file()));
    app.start();
    refuseWrites();
    app.signIn().waitFor("Deine Einstellungen wurden zurückgesetzt");
    chooseDesign("Dunkel");
    app.waitFor(kUnwritten).tap("Sprache").tap("English").waitFor("Language");
    // After the notice that the content loads, which takes its place for a while.
    app.advance(5s)
        .waitFor("Your settings were reset because their file could not be read.")
        .waitFor("Your settings cannot be saved on this computer right now. A folder stands where "
                 "the file belongs.");
    EXPECT_FALSE(app.sees("Deine Einstellungen"));
    EXPECT_FALSE(app.sees("Verstanden"));

    // Confirmed in one language, the condition is not told again in another.
    app.tap("Got it").waitUntilGone("Your settings").tap("Deutsch").advance(5s);
    EXPECT_FALSE(app.sees(kUnwritten));
}

TEST_F(PreferencesFileJourney, TheBarOfAResetLeavesEverySettingInReachInTheSmallestWindow) {
    const QString reset = "Deine Einstellungen wurden zurückgesetzt, weil ihre Datei nicht";
    for (const bool dark : {false, true}) {
        SCOPED_TRACE(dark ? "dark" : "light");
        platform.darkMode.set(dark);
        app.signIn().quit();
        // A folder in the file's place: it is set aside, and the settings start afresh.
        ASSERT_TRUE(QFile::remove(file()) && QDir().mkdir(file()));
        app.start();
        app.resize(400, 350);
        app.signIn().waitFor(reset).tap("Einstellungen");
        // The bar's card, and above it the band that it keeps to itself.
        const double band = app.rectOf(reset).top() - 16;
        ASSERT_LT(band, 350 * 0.75) << "a bar as tall as the one that was found";

        // By the keyboard: each row that Tab reaches shows whole above the bar.
        QStringList reached;
        for (int step = 0; step < 20 && !reached.contains("Datenschutz"); ++step) {
            app.press(Qt::Key_Tab);
            const Node* focused = app.root().focus().focused();
            ASSERT_NE(focused, nullptr);
            reached.append(app.focusedName());
            if (app.focusedName() == "Verstanden")
                continue;
            SCOPED_TRACE(app.focusedName().toStdString());
            EXPECT_LE(focused->rectInWindow().bottom(), band + 0.5);
            EXPECT_EQ(focused->visibleRectInWindow(), focused->rectInWindow());
        }
        EXPECT_TRUE(reached.contains("Design") && reached.contains("Feedback"))
            << reached.join(", ").toStdString();

        // By the wheel (a step down is a positive one), to the end of the page: its last row too.
        app.wheel({240, 120}, 20);
        EXPECT_LE(app.rectOf("Abmelden").bottom(), band + 0.5);

        // By the mouse: a row just above the bar opens.
        app.wheel({240, 120}, -20).wheel({240, 120}, 6);
        app.tap("Design").waitFor("Erscheinungsbild");
        app.tap("Verstanden").advance(1s);
        EXPECT_FALSE(app.sees(reset));
        app.quit();
    }
}

TEST_F(PreferencesFileJourney, ClosingWritesTheLastDesignOnceMoreOrSaysThatItIsLost) {
    const QString question = "Möchtest du die App wirklich schließen?";
    app.signIn();
    chooseDesign("Dunkel");
    refuseWrites();
    chooseDesign("Hell");
    app.waitFor(kUnwritten).tap("Verstanden");
    platform.windowFrame.requestClose();
    app.waitFor(question).waitFor("Deine letzten Einstellungen konnten auf diesem Computer nicht "
                                  "gespeichert werden. Sie gehen dabei verloren.");
    app.tap("Abbrechen").waitUntilGone(question);
    EXPECT_FALSE(platform.windowFrame.closed);

    // In the smallest window the reason shows beside the focused button.
    app.resize(400, 350);
    platform.windowFrame.requestClose();
    const QString loss = "Deine letzten Einstellungen konnten auf diesem Computer nicht "
                         "gespeichert werden. Sie gehen dabei verloren.";
    app.waitFor(question).waitFor(loss).settle();
    EXPECT_GE(app.find(loss).visibleRectInWindow().height(), 32) << "two lines of it at least";
    const Node* focused = app.root().focus().focused();
    ASSERT_NE(focused, nullptr);
    EXPECT_EQ(focused->visibleRectInWindow(), focused->rectInWindow())
        << app.focusedName().toStdString();
    app.tap("Abbrechen").waitUntilGone(question);
    app.resize(1280, 720);

    // Room again, and the window closed long before the next retry.
    makeRoom();
    app.advance(500ms);
    platform.windowFrame.requestClose();
    EXPECT_TRUE(platform.windowFrame.closed) << "nothing is lost, so nothing is asked";
    app.restart().signIn();
    EXPECT_FALSE(app.settle().root().theme().isDark());
}

TEST_F(PreferencesFileJourney, TellsAtEveryStartThatSettingsWereResetUntilThatIsConfirmed) {
    app.signIn();
    chooseDesign("Dunkel");
    app.quit();
    const QByteArray whole = readFile(file()).value();
    ASSERT_TRUE(writeFileAtomically(file(), whole.left(whole.size() / 2)));

    for (int start = 0; start < 2; ++start) {
        app.signIn().waitFor("Einstellungen wurde zurückgesetzt, weil ihre Datei nicht");
        app.quit();
    }
    app.signIn().tap("Verstanden").advance(1s);
    app.restart().signIn().advance(10s);
    EXPECT_FALSE(app.sees("zurückgesetzt"));
    EXPECT_TRUE(QFile::exists(file() + ".damaged"));
}

} // namespace
} // namespace quarn
