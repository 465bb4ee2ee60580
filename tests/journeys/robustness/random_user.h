#pragma once

#include "tests/support/journey/app.h"
#include "tests/support/platform/fake_platform.h"

#include <random>

namespace quarn::test {

/// Somebody who clicks, types and scrolls without a plan, on a network that keeps failing. The
/// same seed makes the same choices as long as the application shows the same things.
class RandomUser {
public:
    RandomUser(App& app, StandIn& backend, FakePlatform& platform, unsigned seed);

    void act();
    /// Mends the network and leaves all pages and dialogs as a person could. False if the first
    /// page cannot be reached that way, or takes no input.
    bool findWayBack();

    /// What was done so far, a line for each step.
    const QStringList& steps() const { return m_steps; }

private:
    struct Target {
        QString name;
        QPointF point;
        Role role;
    };

    void tapControl();
    void holdControl();
    void tapAnywhere();
    void pressKey();
    void typeWord();
    void scroll();
    void drag();
    void resizeWindow();
    void wait();
    void breakNetwork();
    void mendNetwork();
    /// A notification that the user opens from outside, which may end the pages of a destination
    /// while a dialog of theirs is open.
    void openNotification();

    /// The controls that a click would reach, without the window's own buttons.
    std::vector<Target> targets() const;
    bool shows(Role role) const;
    QPointF anyPoint();
    int below(qsizetype limit) { return int(m_random() % limit); }
    const auto& anyOf(const auto& choices) { return choices[below(std::ssize(choices))]; }
    void note(const QString& step) { m_steps << step; }

    App& m_app;
    StandIn& m_backend;
    FakePlatform& m_platform;
    std::mt19937 m_random;
    QStringList m_steps;
};

} // namespace quarn::test
