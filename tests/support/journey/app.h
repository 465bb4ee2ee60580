#pragma once

#include "app/provider/flavors.h"
#include "app/provider/stores.h"
#include "tests/support/driver/driver.h"
#include "tests/support/platform/fake_platform.h"
#include "tests/support/stand_in/stand_in.h"

namespace quarn::test {

/// The window of an `App`; a base of its own, so that it exists before the Driver.
struct AppWindow {
    RootWidget window;
};

/// The real application on the stand-in services, and a Driver for it. Prepare the backend and the
/// members below, then `start` or `signIn`.
class App : private AppWindow, public Driver {
public:
    App(ManualClock& clock, StandIn& backend, FakePlatform& platform);
    ~App() override;

    Flavor edition = Flavor::quarn;
    /// The lines of the ".env" file, which lead to the stand-in. Without any there is no file.
    QMap<QString, QString> settings;
    /// Whether the home shell asks for the question catalogue, as on a first run.
    bool showsFirstRunHints = false;
    /// Runs after each start, before any data is loaded.
    Callback onStarted;

    /// Puts the marker file "exam" or "public" in place.
    App& placeMarker(const QString& name);
    /// Writes into the protected store, as an earlier run would have.
    App& storeSecret(const QString& key, const QString& value);

    /// Starts the program, and returns as soon as it shows anything.
    App& start();
    /// Takes the quick way, through a session token, to the home shell, and waits until all that
    /// it loads has arrived.
    App& signIn(const QString& account = stand_in::account::learner);
    App& signInAsStaff() { return signIn(stand_in::account::staff); }
    /// Starts as an exam computer that is already paired.
    App& startPaired();
    /// Ends the program; files and secrets stay.
    App& quit();
    App& restart() { return quit().start(); }

    /// Waits until every request has ended, except those that the backend holds.
    App& waitForAnswers();

    /// Opens a page over the whole window, without going the way to it.
    App& open(Element page);

    Stores& stores() const;
    ApiProvider& api() const { return stores().api(); }

private:
    bool awaitsAnswers() const override;
    void assembleAssets();
    void skipFirstRunHints();

    StandIn& m_backend;
    FakePlatform& m_platform;
    QString m_bundledAssets;
};

} // namespace quarn::test
