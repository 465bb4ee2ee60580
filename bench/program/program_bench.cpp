// Starts the bundled program as a user would, and measures it from outside.

#include "bench/budget.h"
#include "bench/process_usage.h"
#include "bench/program/first_map.h"
#include "core/failure.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include <sched.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <optional>
#include <ranges>
#include <thread>

namespace quarn::bench {
namespace {

constexpr char kSignInScreen[] = "Ticketcode";
constexpr char kHomeShell[] = "Frage suchen";
/// Signs in without a keyring, which a build machine lacks. So the time to the home shell includes
/// the sign-in and the download of everything, which a later start is spared.
constexpr char kTicketLink[] = "quarn://dl?c=DEMO-DEMO-DEMO-DEMO";
/// The longest that a program may take to show its window.
constexpr int kLongestStartMs = 60'000;
/// The most that the large school's home shell may keep to itself, in MB.
constexpr double kLargeShellPrivateMemory = 80;

/// A process that ends with this object.
class Child : public QProcess {
public:
    ~Child() override {
        kill();
        waitForFinished();
    }

    QString awaitLine(const QByteArray& beginning) {
        while (canReadLine() || waitForReadyRead()) {
            if (const QByteArray line = readLine(); line.startsWith(beginning))
                return line.trimmed();
        }
        throw Failure(program() + " never printed " + beginning + '\n' + readAllStandardError());
    }
};

/// An X server of its own, so that the program paints through the platform of a desktop.
class VirtualDisplay {
public:
    VirtualDisplay() {
        const QString server = QStandardPaths::findExecutable("Xvfb");
        if (server.isEmpty())
            return;
        m_server.start(server,
                       {"-displayfd", "1", "-screen", "0", "1600x1000x24", "-nolisten", "tcp"});
        // The number of the display, once the server takes connections.
        m_name = ':' + m_server.awaitLine("");
    }

    /// Empty where Xvfb is not installed.
    const QString& name() const { return m_name; }

private:
    Child m_server;
    QString m_name;
};

struct Launch {
    QString program;
    QString backend;
    QString awaitedText;
    QStringList arguments;
    /// Where empty, the platform of the environment.
    QString display;
    /// The processors that the program may run on, the first ones of the machine; all where 0.
    int processors = 0;
    /// Up to the first window that the display maps, rather than up to the awaited text painted.
    bool untilMapped = false;
};

/// A program with an empty profile that has just painted the awaited text, or mapped its window.
class Started {
public:
    explicit Started(const Launch& launch) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        if (!launch.untilMapped) {
            environment.insert("LD_PRELOAD", PAINT_PROBE);
            environment.insert("PROBE_AWAITS", launch.awaitedText);
        }
        environment.insert("QUARN_BASE_URL", launch.backend);
        environment.insert("XDG_DATA_HOME", m_profile.path());
        environment.insert("LANGUAGE", "de");
        // Keeps the demo's token out of the keyring of whoever measures.
        environment.insert("DBUS_SESSION_BUS_ADDRESS", "disabled:");
        if (!launch.display.isEmpty()) {
            environment.insert("QT_QPA_PLATFORM", "xcb");
            environment.insert("DISPLAY", launch.display);
        }
        m_process.setProcessEnvironment(environment);
        if (launch.processors > 0) {
            m_process.setChildProcessModifier([processors = launch.processors] {
                cpu_set_t set;
                CPU_ZERO(&set);
                for (int processor = 0; processor < processors; ++processor)
                    CPU_SET(processor, &set);
                sched_setaffinity(0, sizeof set, &set);
            });
        }

        std::optional<FirstMap> map;
        if (launch.untilMapped)
            map.emplace(launch.display);
        QElapsedTimer timer;
        timer.start();
        m_process.start(launch.program, launch.arguments);
        if (map) {
            if (!map->await(kLongestStartMs))
                throw Failure(launch.program + " mapped no window");
        } else {
            m_process.awaitLine("painted");
        }
        milliseconds = double(timer.nsecsElapsed()) / 1e6;
    }

    ProcessUsage usageAfter(int seconds) const {
        QThread::sleep(seconds);
        return ProcessUsage::of(m_process.processId());
    }

    double milliseconds = 0;

private:
    QTemporaryDir m_profile;
    Child m_process;
};

double timeOf(const char* name, const Launch& launch) {
    std::array<double, 9> times{};
    for (double& milliseconds : times)
        milliseconds = Started(launch).milliseconds;
    std::ranges::sort(times);
    std::printf("time    %-72s %10.3f ms\n", name, times[times.size() / 2]);
    return times[times.size() / 2];
}

void reportMemory(const std::string& where, const ProcessUsage& usage, double budget) {
    std::printf("memory  %-72s %10.3f MB\n", (where + ", resident").c_str(), usage.residentMemory);
    reportBudget(where + ", memory (PSS)", usage.proportionalMemory, budget, "MB");
}

/// From the start to the first window, as a desktop sees it appear where there is an X server.
void measureFirstWindow(const QString& backend, const QString& display) {
    const bool mapped = !display.isEmpty();
    if (!mapped)
        std::puts("note    Without Xvfb the first window is measured offscreen, up to its paint");
    const double bare = timeOf("A bare Qt window", {BARE_WINDOW, {}, {}, {}, display, 0, mapped});
    const double first = timeOf("The first window", {VUMBEL, backend, {}, {}, display, 0, mapped});
    reportBudget("The first window, against a bare Qt window", first / bare, 1.5);
}

void measureSignIn(const QString& backend) {
    const Launch signIn{VUMBEL, backend, kSignInScreen};
    timeOf("The sign-in screen", signIn);
    reportMemory("The sign-in screen", Started(signIn).usageAfter(2), 60);
}

void measureHomeShell(const QString& backend) {
    const Launch home{VUMBEL, backend, kHomeShell, {kTicketLink}};
    reportBudget("From the start to the large school's home shell",
                 timeOf("The home shell, with sign-in and download", home), 1000, "ms");

    constexpr int kIdleSeconds = 10;
    const Started program(home);
    const ProcessUsage settled = program.usageAfter(5);
    const ProcessUsage later = program.usageAfter(kIdleSeconds);
    reportMemory("The large school's home shell", later, 150);
    reportBudget("The idle home shell, share of a core",
                 100 * (later.processorSeconds - settled.processorSeconds) / kIdleSeconds, 1, "%");
}

/// Private memory, unlike PSS, is not divided among the programs that share a page with this one,
/// so it hardly depends on what else runs. Each start has a different number of processors, since
/// the allocator keeps a heap for each thread that runs at once.
void measureLargeShellPrivateMemory(const QString& backend, const QString& display) {
    if (display.isEmpty())
        std::puts("note    Without Xvfb the large school's home shell is measured offscreen");
    const std::string where = display.isEmpty() ? "The large school's home shell, offscreen"
                                                : "The large school's home shell under X";
    const int all = int(std::thread::hardware_concurrency());
    std::vector<int> processorCounts;
    for (const int processors : {2, 8, all}) {
        if (processors <= all &&
            std::ranges::find(processorCounts, processors) == processorCounts.end())
            processorCounts.push_back(processors);
    }
    std::vector<double> privateMemory;
    for (const int processors : processorCounts) {
        const Launch home{VUMBEL, backend, kHomeShell, {kTicketLink}, display, processors};
        const ProcessUsage usage = Started(home).usageAfter(5);
        const std::string start = where + " on " + std::to_string(processors) + " processors";
        std::printf("memory  %-72s %10.3f MB\n", (start + ", private").c_str(),
                    usage.privateMemory);
        std::printf("memory  %-72s %10.3f MB\n", (start + ", PSS").c_str(),
                    usage.proportionalMemory);
        privateMemory.push_back(usage.privateMemory);
    }
    const auto [least, most] = std::ranges::minmax(privateMemory);
    const std::string limit = QString::number(kLargeShellPrivateMemory).toStdString();
    reportBudget(where + ", private, against " + limit + " MB", most / kLargeShellPrivateMemory, 1);
    reportBudget(where + ", private, most/least of 2, 8 and all processors", most / least, 1.1);
}

} // namespace
} // namespace quarn::bench

int main(int argc, char** argv) try {
    using namespace quarn::bench;
    const QCoreApplication application(argc, argv);
    Child standIn;
    standIn.start(STAND_IN, {"--port", "0", "--large"});
    const QString backend = standIn.awaitLine("listening").section(' ', -1);
    const VirtualDisplay display;
    measureFirstWindow(backend, display.name());
    measureSignIn(backend);
    measureHomeShell(backend);
    measureLargeShellPrivateMemory(backend, display.name());
} catch (const std::exception& failure) {
    std::fprintf(stderr, "%s\n", failure.what());
    return 1;
}
