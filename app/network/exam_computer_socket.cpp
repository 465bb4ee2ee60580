#include "app/network/exam_computer_socket.h"

namespace quarn {

void ExamComputerSocket::enable(const QString& base, const QString& token) {
    // An open connection would go on speaking for the computer that was paired before.
    if (token != m_token)
        disable();
    m_token = token;
    open(QUrl(base + "/ws/exam-computer"));
}

void ExamComputerSocket::greet() {
    send({"authenticate", {{"token", m_token}}});
}

void ExamComputerSocket::receive(const WebsocketMessage& message) {
    if (message.type == u"ping")
        send({"pong"});
    else if (message.type == u"refresh-learning-sessions")
        m_refresh.notifyListeners();
}

} // namespace quarn
