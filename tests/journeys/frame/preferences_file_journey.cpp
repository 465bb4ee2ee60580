#include "app/provider/theme.h"
#include "core/files.h"
#include "core/paths.h"
#include "tests/support/journey/journey.h"

#include <QDir>
#include <QFile>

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
