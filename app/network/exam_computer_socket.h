#pragma once

#include "app/network/websocket_channel.h"
#include "core/notifier.h"

namespace quarn {

/// The channel over which the backend tells an exam computer that its exams have changed.
class ExamComputerSocket final : public WebsocketChannel {
public:
    /// `base` is `BaseUrls::webSocketBase`, `token` the exam-computer token.
    void enable(const QString& base, const QString& token);

    /// Notifies whenever the open learning sessions should be loaded again.
    const Notifier& refreshStream() const { return m_refresh; }

private:
    void greet() override;
    void receive(const WebsocketMessage& message) override;

    QString m_token;
    Notifier m_refresh;
};

} // namespace quarn
