#pragma once

#include "tools/stand_in/server.h"

#include <iosfwd>

void PrintTo(const QJsonValue& value, std::ostream* out);

namespace quarn::stand_in {
void PrintTo(const Request& request, std::ostream* out);
} // namespace quarn::stand_in

namespace quarn::test {

/// The stand-in services for one test: in this process, on a free loopback port, with fresh sample
/// data. Create it after the test's `ManualClock`, since the sample's dates follow the clock.
///
/// A `pattern` is "POST v2/student/question/answers", "PUT v2/student/question/{id}/save",
/// "GET v2/student/*" or "*". The frames that a channel received are "WS ws/exam-computer".
class StandIn {
public:
    static constexpr char learnerTicket[] = "DEMO-DEMO-DEMO-DEMO";
    static constexpr char newcomerTicket[] = "NEUE-NEUE-NEUE-NEUE";
    static constexpr char staffTicket[] = "TEAM-TEAM-TEAM-TEAM";
    static constexpr char expiredTicket[] = "ENDE-ENDE-ENDE-ENDE";
    static constexpr char usedTicket[] = "USED-USED-USED-USED";
    static constexpr char connectionCode[] = "123456";
    static constexpr char adminPassword[] = "admin";

    explicit StandIn(stand_in::SampleSize size = stand_in::SampleSize::regular);

    /// The base URL, ending in a slash.
    QString url() const { return m_server.url(); }
    /// The same backend behind TLS, with a certificate that no system trusts.
    QString tlsUrl();
    /// The signature-pad service. Its pad is unplugged until `control("pad/plug")`.
    QString padUrl() { return tlsUrl().replace("https:", "wss:"); }
    /// The PEM file by which a client can trust `tlsUrl` and `padUrl`.
    static QString certificateFile();

    /// A valid session token, for a test that skips the sign-in.
    QString token(const QString& account = stand_in::account::learner);
    QString examComputerToken() { return m_server.accounts().examComputerToken(); }

    /// Every matching request so far, oldest first, whatever became of it.
    QList<stand_in::Request> received(const QString& pattern = "*") const;
    /// Those that took effect: not refused, not stopped by a fault, and not repeats.
    QList<stand_in::Request> applied(const QString& pattern) const;
    /// The oldest matching request that no `await` of this pattern has given yet. Runs the event
    /// loop until there is one, and throws if none comes.
    stand_in::Request await(const QString& pattern);
    void forgetRequests();

    /// Answers the next `times` matching requests with `status`, without carrying them out.
    void fail(const QString& pattern, int status, int times = stand_in::Fault::always);
    /// Closes the connection without an answer, until `heal`. (Qt itself sends such a request again
    /// a few times before it reports a failure, so a single drop would go unnoticed.)
    void drop(const QString& pattern) { inject(pattern, {.drop = true}); }
    /// Like `drop`, but the request takes effect.
    void loseReply(const QString& pattern) { inject(pattern, {.loseReply = true}); }
    /// Keeps the answers back until `heal`.
    void hold(const QString& pattern) { inject(pattern, {.hold = true}); }
    void inject(const QString& pattern, stand_in::Fault fault);
    /// Refuses all connections until `heal`.
    void goOffline() { m_server.setOnline(false); }
    /// Lifts every fault, sends the held answers, and goes online.
    void heal();

    /// Answers with this from now on, whoever asks.
    void reply(const QString& pattern, const stand_in::Response& response);
    /// Changes one value in a route's answers: `set("GET v2/student", "goal/percentage", 1)`.
    void set(const QString& pattern, const QString& jsonPath, const QJsonValue& value);

    /// What the phone, the office or a hand on the pad would do, such as "handoff/confirm"; see
    /// docs/stand-in.md. Throws if it is refused.
    QJsonValue control(const QString& action, const QJsonObject& details = {});
    /// Looks at or prepares the backend's state as that account would, unrecorded and past all
    /// faults: `ask("GET v2/student/question/progress").json("question_answers")`.
    stand_in::Response ask(const QString& requestLine, const QJsonValue& body = {},
                           const QString& account = stand_in::account::learner);

    stand_in::Channel& channel(const QString& path) { return m_server.channel(path); }
    stand_in::Server& server() { return m_server; }

private:
    QList<stand_in::Request> m_received;
    QMap<QString, qsizetype> m_awaited;
    stand_in::Server m_server;
    QString m_tlsUrl;
};

} // namespace quarn::test
