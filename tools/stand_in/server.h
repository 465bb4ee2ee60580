#pragma once

#include "core/clock.h"
#include "tools/stand_in/accounts.h"
#include "tools/stand_in/http/channel.h"
#include "tools/stand_in/http/fault.h"
#include "tools/stand_in/http/transport.h"
#include "tools/stand_in/sample/question_bank.h"

#include <map>
#include <typeindex>

namespace quarn::stand_in {

/// The stand-in services on the loopback address: the routes and state of all areas, with tokens
/// checked, each "X-Request-ID" applied once, and faults on demand. See docs/stand-in.md.
class Server {
public:
    using Handler = std::function<Response(Server&, const Request&)>;

    /// Told of every request and frame, with the status or what happened in its place.
    std::function<void(const Request&, const QString& outcome)> onServed;

    /// Port 0 picks a free one.
    explicit Server(quint16 port = 0, SampleSize size = SampleSize::regular);
    Server(const Server&) = delete;
    Server& operator=(const Server&) = delete;

    /// The base URL, ending in a slash.
    QString url() const { return m_url; }
    /// Serves the same routes and state on one more port, with TLS; gives its base URL.
    QString listenWithTls(quint16 port = 0);
    SampleSize sampleSize() const { return m_sampleSize; }

    /// Of several routes that match a request, the one added last answers.
    void route(const QString& pattern, Access access, Handler handler);
    /// A route that always answers the same.
    void route(const QString& pattern, Access access, const Response& response);
    /// Changes the successful answers of a route on their way out.
    void editAnswers(const QString& pattern, std::function<void(Response&)> edit);
    /// The WebSocket channel at this path, opened on first use.
    Channel& channel(const QString& path);

    Accounts& accounts() { return m_accounts; }

    /// The one object of this type, in which an area keeps its state. It is created on first use,
    /// from the server if it has such a constructor.
    template <class State>
    State& state() {
        std::shared_ptr<void>& slot = m_states[typeid(State)];
        if (!slot) {
            if constexpr (std::is_constructible_v<State, Server&>)
                slot = std::make_shared<State>(*this);
            else
                slot = std::make_shared<State>();
        }
        return *static_cast<State*>(slot.get());
    }

    /// Runs the request through its route, with no socket and no fault in between.
    Response answer(Request& request);

    FaultPlan& faults() { return m_faults; }
    /// Sends the answers that `Fault::hold` kept back.
    void releaseHeld();
    /// The answers that are not out yet: held back, or still trickling.
    int heldAnswers() const { return int(m_held.size() + m_trickles.size()); }
    /// While offline, the ports refuse connections; the state is kept.
    void setOnline(bool online);

private:
    struct Route {
        Pattern pattern;
        Access access;
        Handler handler;
    };
    struct Edit {
        Pattern pattern;
        std::function<void(Response&)> apply;
    };

    void serve(Request request, Connection connection);
    void trickle(Connection connection, const Response& response, Milliseconds pause);
    Response runRoute(Request& request);
    Response runOnce(const Route& route, Request& request);
    bool grantUpgrade(const Request& request);
    void adoptWebSocket(std::unique_ptr<QWebSocket> socket);
    void report(const Request& request, const QString& outcome) const;

    SampleSize m_sampleSize;
    Accounts m_accounts;
    FaultPlan m_faults;
    std::vector<Route> m_routes;
    std::vector<Edit> m_edits;
    std::map<std::type_index, std::shared_ptr<void>> m_states;
    std::map<QString, Channel> m_channels;
    QMap<QString, Response> m_answersByRequestId;
    std::vector<std::function<void()>> m_held;
    std::vector<Timer> m_delays;
    /// One timer for each answer that is still trickling out, by a number of its own.
    std::map<int, Timer> m_trickles;
    int m_lastTrickle = 0;
    Transport m_transport;
    QString m_url;
};

} // namespace quarn::stand_in
