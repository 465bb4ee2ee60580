#pragma once

#include <QApplication>

/// Qt's application object, made only on the thread that Qt takes as its main one. Qt takes the
/// first thread that needs its per-thread data; with the application object on any other, the
/// network, timers and the database fail and the process may end, so a start that went on
/// regardless would lose the learner's writes.
namespace quarn {

/// Makes the calling thread Qt's main thread, unless another thread has used Qt before. Called
/// before any thread of ours starts, so that none of them can come first.
void claimToolkitThread();

/// Listens to what Qt says, passing it on, for as long as it lives or until asked; one at a time.
/// Qt 6.4 tells only in a warning that its application object is made off its main thread.
class ToolkitThreadWitness {
public:
    ToolkitThreadWitness();
    ToolkitThreadWitness(const ToolkitThreadWitness&) = delete;
    ToolkitThreadWitness& operator=(const ToolkitThreadWitness&) = delete;
    ~ToolkitThreadWitness();

protected:
    /// Stops listening; true if Qt said so meanwhile.
    bool heardOffMainThread();

private:
    bool m_listening = true;
};

class Toolkit : private ToolkitThreadWitness, public QApplication {
public:
    /// Throws, with the application object already gone again, when Qt has taken another thread as
    /// its main one. Nothing may have been read or written by then.
    Toolkit(int& argc, char** argv);
};

} // namespace quarn
