// Stands in for the application: it starts as the real one does, prints what happens to it, one
// line each, and obeys links such as "do://maximize".
#include "app/main.h"
#include "app/platform/platform.h"
#include "core/paths.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QWidget>
#include <QWindow>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <latch>
#include <thread>

namespace quarn {
namespace {

/// With PROBE_TAKES_QT set, a thread uses Qt while the library loads and stays, as a static
/// initialiser or a plug-in of the real application might have one do.
[[maybe_unused]] const bool takesQt = [] {
    if (!std::getenv("PROBE_TAKES_QT"))
        return false;
    std::latch used(1);
    std::thread([&used] {
        const QObject object;
        used.count_down();
        for (;;)
            std::this_thread::sleep_for(std::chrono::hours(1));
    }).detach();
    used.wait();
    return true;
}();

void report(const QString& line) {
    std::puts(qUtf8Printable(line));
    std::fflush(stdout);
}

class Probe : public QWidget {
public:
    explicit Probe(Platform& platform) : m_frame(platform.windowFrame) {
        m_frame.setSize({640, 480});
        m_frame.center();
        platform.deepLinks.listen(this, [this](const QString& link) { obey(link); });
        m_frame.state().listen(this, [this] {
            const QStringList names{"normal", "maximized", "minimized"};
            report("state " + names[static_cast<int>(m_frame.state().value())]);
        });
    }
    ~Probe() override { report("ended"); }

private:
    void showEvent(QShowEvent*) override {
        const bool kiosk =
            window()->isFullScreen() && window()->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
        report(kiosk ? "shown as kiosk" : QString("shown %1x%2").arg(width()).arg(height()));
    }

    void obey(const QString& link) {
        report("link " + link);
        if (link == "do://maximize")
            m_frame.maximize();
        else if (link == "do://minimize")
            m_frame.minimize();
        else if (link == "do://close")
            m_frame.close();
        else if (link == "do://ask-to-close")
            askToClose();
    }

    /// As the window manager does at Alt+F4 or its close button; reports what became of it.
    void askToClose() {
        QCoreApplication::postEvent(window()->windowHandle(), new QCloseEvent);
        QMetaObject::invokeMethod(
            this, [this] { report(isVisible() ? "still open" : "closed"); }, Qt::QueuedConnection);
    }

    WindowFrame& m_frame;
};

} // namespace

void prepareApplication() {}

std::unique_ptr<QWidget> createApplication(Platform& platform, const QStringList& arguments) {
    report("assets " + assetDirectory());
    report("arguments " + arguments.join('|'));
    report("initial " + platform.deepLinks.initialLink());
    return std::make_unique<Probe>(platform);
}

} // namespace quarn
