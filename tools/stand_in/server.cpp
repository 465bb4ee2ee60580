/*
 * Takes each request from the transport through fault lookup, route, answer edits and delivery,
 * and hands each WebSocket to the channel at its path. `serve` settles what goes out and when;
 * `answer` does the work behind it and needs no socket, so direct calls and network requests share
 * the same accounts, area states and stored answers. Every request or frame that comes in through
 * the transport is also told to `onServed`, if that is set.
 */
#include "tools/stand_in/server.h"

#include "tools/stand_in/areas/areas.h"

#include <QWebSocket>

namespace quarn::stand_in {

// `m_url` is declared after `m_transport`, so the transport is complete by the time `listen` is
// called for the address.
Server::Server(quint16 port, SampleSize size)
    : m_sampleSize(size),
      m_transport({
          .onRequest = std::bind_front(&Server::serve, this),
          .onUpgrade = std::bind_front(&Server::grantUpgrade, this),
          .onWebSocket = std::bind_front(&Server::adoptWebSocket, this),
      }),
      m_url(m_transport.listen(port, Security::plain).toString()) {
    addAllAreas(*this);
}

QString Server::listenWithTls(quint16 port) {
    return m_transport.listen(port, Security::tls).toString();
}

void Server::route(const QString& pattern, Access access, Handler handler) {
    m_routes.push_back({Pattern(pattern), access, std::move(handler)});
}

void Server::route(const QString& pattern, Access access, const Response& response) {
    route(pattern, access, [response](Server&, const Request&) { return response; });
}

void Server::editAnswers(const QString& pattern, std::function<void(Response&)> edit) {
    m_edits.push_back({Pattern(pattern), std::move(edit)});
}

Channel& Server::channel(const QString& path) {
    // Map nodes do not move, so a reference given out here stays valid while further channels are
    // opened.
    return m_channels[path];
}

Response Server::answer(Request& request) {
    request.account = m_accounts.identify(request);
    try {
        Response response = runRoute(request);
        // The edits change a copy made after `runOnce` has stored its answer, so a replayed answer
        // is edited afresh and not twice over. An edit that turns the answer into a failure keeps
        // the later edits off it.
        for (const Edit& edit : m_edits) {
            if (response.succeeded() && edit.pattern.match(request))
                edit.apply(response);
        }
        return response;
    } catch (const Refusal& refusal) {
        return Response::error(refusal.status, refusal.reason);
    } catch (const std::exception& failure) {
        return Response::error(500, failure.what());
    }
}

Response Server::runRoute(Request& request) {
    for (auto route = m_routes.crbegin(); route != m_routes.crend(); ++route) {
        if (const auto parameters = route->pattern.match(request)) {
            request.parameters = *parameters;
            // The access level belongs to the route, so this has to follow the match. It comes
            // before `runOnce`, so a stored answer passes the same check as a new one.
            m_accounts.authorize(request, route->access);
            return runOnce(*route, request);
        }
    }
    throw Refusal{404, "No such route"};
}

Response Server::runOnce(const Route& route, Request& request) {
    // An empty id is never stored, so a GET always reaches its handler.
    const QString id = request.method == "GET" ? QString() : request.header("X-Request-ID");
    if (m_answersByRequestId.contains(id))
        return m_answersByRequestId.value(id);
    const Response response = route.handler(*this, request);
    // Set by a real run only; a replay has already returned above.
    request.applied = response.succeeded();
    // Failures are not kept, so a retry with the same id runs the handler again.
    if (request.applied && !id.isEmpty())
        m_answersByRequestId.insert(id, response);
    return response;
}

void Server::serve(Request request, Connection connection) {
    // Control requests must get through, or a fault for "*" could never be lifted.
    const Fault fault = request.path.startsWith("control/") ? Fault() : m_faults.take(request);
    // A dropped request never reaches its route and changes no state. With `loseReply` the route
    // does run, unless a fixed response takes its place, and only the reply is lost.
    const Response response = fault.drop       ? Response()
                              : fault.response ? *fault.response
                                               : answer(request);
    const bool cut = fault.drop || fault.loseReply;
    report(request, cut ? QString("cut off") : QString::number(response.status));

    // Captures copies, as it may run long after `serve` has returned.
    const auto deliver = [=, this] {
        if (cut)
            connection.close();
        else if (fault.trickle > 0ms)
            trickle(connection, response, fault.trickle);
        else
            connection.send(response);
    };
    if (fault.hold)
        m_held.emplace_back(deliver);
    else if (fault.delay.count() > 0)
        m_delays.push_back(Clock::current().after(fault.delay, deliver));
    else
        deliver();
}

void Server::trickle(Connection connection, const Response& response, Milliseconds pause) {
    connection.write(Connection::head(response));
    const int number = ++m_lastTrickle;
    // One byte leaves at each tick: a body of 3 bytes is done at the third, an empty one at the
    // first.
    m_trickles[number] = Clock::current().every(
        pause, [this, connection, number, body = response.body, sent = qsizetype(0)]() mutable {
            connection.write(body.mid(sent++, 1));
            // Ends its own timer, which outlives this call.
            if (sent >= body.size() || !connection.isOpen())
                m_trickles.erase(number);
        });
}

void Server::releaseHeld() {
    // The list is emptied before the first call, so an answer held meanwhile waits for the next
    // release.
    for (const auto& deliver : std::exchange(m_held, {}))
        deliver();
}

void Server::setOnline(bool online) {
    if (online)
        return m_transport.resume();
    // The channels stay in the map, so their paths can be joined again after `resume`.
    for (auto& [path, channel] : m_channels)
        channel.disconnectClients();
    m_transport.suspend();
}

bool Server::grantUpgrade(const Request& request) {
    const Fault fault = m_faults.take(request);
    // Asks `contains` because `channel` would create the path and so grant any address.
    const bool granted = m_channels.contains(request.path) && !fault.drop && !fault.response;
    report(request, granted ? "101" : "503");
    return granted;
}

void Server::adoptWebSocket(std::unique_ptr<QWebSocket> socket) {
    const Request address = Request::fromLine("WS " + socket->requestUrl().path());
    Channel& target = channel(address.path);
    QObject::connect(socket.get(), &QWebSocket::textMessageReceived, &target,
                     [this, address](const QString& text) {
                         Request frame = address;
                         frame.body = text.toUtf8();
                         report(frame, "frame");
                     });
    // Comes last, as `socket` is empty once moved from.
    target.adopt(std::move(socket));
}

void Server::report(const Request& request, const QString& outcome) const {
    if (onServed)
        onServed(request, outcome);
}

} // namespace quarn::stand_in
