/*
 * Puts a test's view on a server that runs in the same process. What the server reports as served
 * is appended to `m_received`, which `received`, `applied` and `await` filter by pattern; faults,
 * fixed replies and edits of answers are passed on to the server. `await` runs the event loop
 * while it waits, whereas `control` and `ask` call the server directly and have their response on
 * return.
 */
#include "tests/support/stand_in/stand_in.h"

#include "tests/support/waiting.h"

#include <gtest/gtest.h>

#include <ostream>

// GoogleTest finds `PrintTo` through the namespace of the printed type, hence the global one for
// QJsonValue and `stand_in` for Request. An undefined value has no JSON text, so it gets a word of
// its own.
void PrintTo(const QJsonValue& value, std::ostream* out) {
    *out << (value.isUndefined() ? "(missing)" : quarn::stand_in::jsonText(value).toStdString());
}

void quarn::stand_in::PrintTo(const Request& request, std::ostream* out) {
    *out << request.method.toStdString() << ' ' << request.path.toStdString();
}

namespace quarn::test {

using namespace stand_in;

StandIn::StandIn(SampleSize size) : m_server(0, size) {
    // `m_received` is declared before `m_server`, so it exists before the first request and
    // outlives the server that appends to it.
    m_server.onServed = [this](const Request& request, const QString&) {
        m_received.append(request);
    };
}

QString StandIn::tlsUrl() {
    // The TLS listener starts with the first call; later calls return the same address.
    if (m_tlsUrl.isEmpty())
        m_tlsUrl = m_server.listenWithTls();
    return m_tlsUrl;
}

QString StandIn::certificateFile() {
    return QUARN_STAND_IN_CERTIFICATE;
}

QString StandIn::token(const QString& account) {
    return m_server.accounts().sessionToken(account);
}

QList<Request> StandIn::received(const QString& pattern) const {
    const Pattern wanted(pattern);
    // Filters a copy, so the record stays whole for other patterns.
    QList<Request> matching = m_received;
    matching.removeIf([&](const Request& request) { return !wanted.match(request); });
    return matching;
}

QList<Request> StandIn::applied(const QString& pattern) const {
    QList<Request> matching = received(pattern);
    matching.removeIf([](const Request& request) { return !request.applied; });
    return matching;
}

Request StandIn::await(const QString& pattern) {
    // Each pattern has its own count from 0: the first `await` of it gives match 0, the next match
    // 1, even if both came long before. Two patterns that overlap can thus give the same request.
    // A wait that fails has used up its number too.
    const qsizetype index = m_awaited[pattern]++;
    if (!waitUntil([&] { return received(pattern).size() > index; })) {
        throw std::logic_error("The stand-in waited in vain for " + pattern.toStdString() +
                               "; it received " + testing::PrintToString(m_received));
    }
    return received(pattern).at(index);
}

// List and counts go together: a count of 2 left over would make the next `await` pass over the
// first two new requests.
void StandIn::forgetRequests() {
    m_received.clear();
    m_awaited.clear();
}

void StandIn::fail(const QString& pattern, int status, int times) {
    inject(pattern, {.response = Response::error(status, "Injected fault"), .times = times});
}

void StandIn::inject(const QString& pattern, Fault fault) {
    m_server.faults().add(pattern, std::move(fault));
}

void StandIn::heal() {
    m_server.faults().clear();
    m_server.releaseHeld();
    m_server.setOnline(true);
}

void StandIn::reply(const QString& pattern, const Response& response) {
    m_server.route(pattern, Access::anyone, response);
}

void StandIn::set(const QString& pattern, const QString& jsonPath, const QJsonValue& value) {
    // Captures by value, since the edit runs on later answers, when the arguments of this call are
    // gone.
    m_server.editAnswers(pattern, [=](Response& response) {
        response.body = jsonText(withValueAt(response.json(), jsonPath, value));
    });
}

QJsonValue StandIn::control(const QString& action, const QJsonObject& details) {
    // `control("pad/plug")` becomes "POST control/pad/plug", sent as the default account of `ask`.
    const Response response = ask("POST control/" + action, details);
    if (!response.succeeded())
        throw std::logic_error(action.toStdString() + " failed: " + response.body.toStdString());
    return response.json();
}

Response StandIn::ask(const QString& requestLine, const QJsonValue& body, const QString& account) {
    Request request = Request::fromLine(requestLine);
    request.headers.insert("authorization", "AuthToken " + token(account));
    request.queries.insert("examComputerToken", examComputerToken());
    request.body = jsonText(body);
    return m_server.answer(request);
}

} // namespace quarn::test
