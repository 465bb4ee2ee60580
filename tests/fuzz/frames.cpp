// Each line of an input is a frame that arrives on all three sockets.

#include "app/network/exam_computer_socket.h"
#include "app/network/handoff_socket.h"
#include "app/network/signopad.h"
#include "core/log.h"
#include "core/manual_clock.h"
#include "tests/fuzz/fuzzer.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QWebSocket>

#include <cmath>

namespace quarn {
namespace {

/// Never dialled, since no event loop runs.
constexpr char kNowhere[] = "ws://127.0.0.1:1/";

void deliver(QObject& client, const QString& frame) {
    for (QWebSocket* socket : client.findChildren<QWebSocket*>())
        socket->textMessageReceived(frame);
}

void converse(const QStringList& frames) {
    ManualClock clock;
    HandoffSocket handoff("1.0");
    ExamComputerSocket examComputer;
    Signopad pad({.url = QUrl(kNowhere)});
    handoff.enable(kNowhere);
    examComputer.enable(kNowhere, "token");
    pad.connect();
    require(pad.findChild<QWebSocket*>(), "the frames have a way in");

    for (const QString& frame : frames) {
        deliver(handoff, frame);
        deliver(examComputer, frame);
        deliver(pad, frame);
        clock.advance(60ms);
    }
    for (const QPointF point : pad.paintedPoints())
        require(std::isfinite(point.x()) && std::isfinite(point.y()), "a pen's point can be drawn");
}

} // namespace

void fuzz(const QByteArray& input) {
    static int argumentCount = 0;
    static const QCoreApplication application(argumentCount, nullptr);
    configureLogging(LogLevel::off);
    converse(QString::fromUtf8(input).split('\n'));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The handshakes' time limits, which would pile up without an event loop.
    qDeleteAll(QObjectList(QAbstractEventDispatcher::instance()->children()));
}

} // namespace quarn
