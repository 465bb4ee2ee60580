#pragma once

#include "app/platform/toolkit.h"

#include <QObject>

#include <latch>
#include <thread>

namespace quarn::test {

/// A thread that uses Qt at once and ends only with this object, as one that a static initialiser,
/// a plug-in or the start itself left running might.
class ThreadUsingQt {
public:
    ThreadUsingQt() { m_used.wait(); }
    ThreadUsingQt(const ThreadUsingQt&) = delete;
    ThreadUsingQt& operator=(const ThreadUsingQt&) = delete;
    ~ThreadUsingQt() { m_done.count_down(); }

private:
    std::latch m_used{1};
    std::latch m_done{1};
    std::jthread m_thread{[this] {
        const QObject object;
        m_used.count_down();
        m_done.wait();
    }};
};

/// Qt's application object on the screen that needs none.
inline Toolkit makeToolkit() {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "start_tests";
    static char* argv[] = {name, nullptr};
    return Toolkit(argc, argv);
}

} // namespace quarn::test
