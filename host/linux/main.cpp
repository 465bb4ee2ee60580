/*
 * Either becomes the running instance of a profile or hands its link to the one that already runs.
 * The profile is claimed before the engine starts, so a launch that hands over never loads `app`.
 * The first launch then creates its view, registers its callbacks and stays in the message loop
 * until the window closes, answering later launches from within that loop.
 */
#include "host/engine.h"
#include "host/launch.h"
#include "host/linux/single_instance.h"
#include "host/system.h"

namespace quarn::host {
namespace {

/// The first launch of a profile: shows the application and answers later launches.
class RunningInstance {
public:
    RunningInstance(const Engine& engine, const SingleInstance& instance)
        : m_engine(engine), m_view(engine.api().view), m_instance(instance) {}

    void run(const std::string& initialLink, bool kiosk) {
        QuarnEngine* handle = m_engine.handle();
        m_view.create(handle, windowTitle, windowWidth, windowHeight, kiosk);
        m_engine.api().registerDeepLinks(handle, initialLink.c_str());
        // Without a listening socket the descriptor is negative; the application then runs all the
        // same, but hears of no later launch.
        if (m_instance.descriptor() >= 0)
            m_view.watchDescriptor(handle, m_instance.descriptor(), answerLaunch, this);
        // The view was created hidden and is shown by this callback, so it appears with a finished
        // frame.
        m_engine.onNextFrame(show, this);
        m_view.runMessageLoop(handle);
    }

private:
    static void show(void* context) {
        const auto& self = *static_cast<RunningInstance*>(context);
        self.m_view.show(self.m_engine.handle());
    }

    static void answerLaunch(void* context) {
        const auto& self = *static_cast<RunningInstance*>(context);
        const std::optional<SingleInstance::Knock> knock = self.m_instance.receive();
        if (!knock)
            return;
        // A launch without an acceptable link still knocks; it only brings the window to the
        // front.
        if (!knock->link.empty())
            self.m_engine.api().deliverLink(self.m_engine.handle(), knock->link.c_str());
        self.m_view.raise(self.m_engine.handle());
        // Only now may the launch that knocked end; until then it would start in this one's place.
        self.m_instance.answer(*knock);
    }

    const Engine& m_engine;
    const QuarnViewApi& m_view;
    const SingleInstance& m_instance;
};

ExitCode run(const Project& project) {
    const std::filesystem::path applicationData = applicationDataDirectory();
    if (applicationData.empty()) {
        reportFailure("Neither XDG_DATA_HOME nor HOME is set, so there is no place for a profile.");
        return ExitFailure;
    }

    const std::string link = findLink(project.arguments);
    // Declared before the engine and so destroyed after it: the profile stays claimed until the
    // engine is gone.
    SingleInstance instance(profileDirectory(applicationData));
    switch (instance.claimOrHandOver(link)) {
    case SingleInstance::Outcome::First: break;
    case SingleInstance::Outcome::HandedOver: return ExitSuccess;
    case SingleInstance::Outcome::NoAnswer:
        reportFailure("Vumbel is already running with this profile, but does not answer.");
        return ExitFailure;
    }

    const std::unique_ptr<Engine> engine = Engine::start(project);
    if (!engine)
        return ExitFailure;
    // This temporary lives until its `run` returns, after the message loop, so the `this` given to
    // the callbacks stays valid throughout.
    RunningInstance(*engine, instance).run(link, hasExamMarker(applicationData));
    return ExitSuccess;
}

} // namespace
} // namespace quarn::host

int main(int argc, char** argv) {
    using namespace quarn::host;
    // Skips the program's name. With an `argc` of 0 both ends are `argv`, which gives an empty
    // list.
    return run(Project::bundled({argv + (argc > 0 ? 1 : 0), argv + argc}));
}
