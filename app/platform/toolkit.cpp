#include "app/platform/toolkit.h"

#include <QThread>

#include <atomic>
#include <stdexcept>

namespace quarn {
namespace {

// Qt calls the handler on whichever thread speaks.
std::atomic<QtMessageHandler> previousHandler = nullptr;
std::atomic<bool> heard = false;

bool saysOffMainThread(QtMsgType type, const QString& message) {
    return type == QtWarningMsg &&
           message.contains(u"QApplication was not created in the main() thread");
}

void listen(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (saysOffMainThread(type, message))
        heard = true;
    previousHandler.load()(type, context, message);
}

} // namespace

void claimToolkitThread() {
    // The first call on a thread creates its data in Qt, and the first thread to have that data
    // becomes the main one.
    QThread::currentThread();
}

ToolkitThreadWitness::ToolkitThreadWitness() {
    heard = false;
    // Qt answers with its default handler when none was installed.
    previousHandler = qInstallMessageHandler(nullptr);
    qInstallMessageHandler(listen);
}

ToolkitThreadWitness::~ToolkitThreadWitness() {
    heardOffMainThread();
}

bool ToolkitThreadWitness::heardOffMainThread() {
    if (std::exchange(m_listening, false))
        qInstallMessageHandler(previousHandler);
    return heard;
}

Toolkit::Toolkit(int& argc, char** argv) : QApplication(argc, argv) {
    if (heardOffMainThread()) {
        throw std::runtime_error(
            "another thread used Qt before the program's main thread did, so Qt would run the "
            "application on a thread that may end at any moment. None of your data has been "
            "read or written; start the program again.");
    }
}

} // namespace quarn
