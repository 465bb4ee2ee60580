/*
 * Plays the server side for an exam computer: HTTP routes hand out a token, settings and exams,
 * and a WebSocket channel tells the computer when to look again. The handlers share one
 * ExamComputer, which the server keeps as state. An exam enters through add; start, finish and
 * abandon then write into it through change, and currentExam holds its id in between. The token
 * from pair is also the one a client must send over the channel before schedule notifies it.
 */
#include "tools/stand_in/areas/areas.h"
#include "tools/stand_in/areas/progress.h"
#include "tools/stand_in/sample/catalog.h"
#include "tools/stand_in/sample/data_files.h"
#include "tools/stand_in/sample/dates.h"
#include "tools/stand_in/server.h"

#include <QWebSocket>

namespace quarn::stand_in {
namespace {

constexpr char channelPath[] = "ws/exam-computer";

/// The school's one exam computer and its exams.
struct ExamComputer {
    // Loaded before the constructor's body runs, which takes the exam with the id exam-1 from it.
    // Handlers later read the connection code, the settings and the further exam from here.
    QJsonObject sample = dataJson("exam_computer.json").toObject();
    QJsonArray exams;
    // Id of the exam started last; empty before a start and again after a finish or an abandon.
    QString currentExam;

    ExamComputer() { add(sample["scheduled_exam"].toObject()); }

    // The id comes from the array's length, so with two exams present the next is exam-3. Ids stay
    // unique only as long as exams are never removed from the array.
    QJsonObject add(const QJsonObject& fields) {
        const QString id = QString("exam-%1").arg(exams.size() + 1);
        exams.append(merged(fields, {{"id", id}, {"type", "simulated_exam"}}));
        return exams.last().toObject();
    }

    // An unknown id throws before anything is written, so callers can update their own state after
    // this call.
    void change(const QString& id, const QJsonObject& fields) {
        const qsizetype index = indexWhere(exams, "id", id);
        if (index < 0)
            throw Refusal{404, "No such exam"};
        exams[index] = merged(exams[index].toObject(), fields);
    }
};

bool isAuthenticated(const QWebSocket& client) {
    return client.property("authenticated").toBool();
}

// Frames of other types are ignored. The mark sits on the socket itself, so a client that
// reconnects has to authenticate again; a wrong or absent token closes the connection.
void authenticate(Server& server, QWebSocket& client, const QJsonObject& frame) {
    if (frame["type"] != "authenticate")
        return;
    if (frame["payload"]["token"] == server.accounts().examComputerToken())
        client.setProperty("authenticated", true);
    else
        client.close(QWebSocketProtocol::CloseCodePolicyViolated);
}

Response pair(Server& server, const Request& request) {
    if (server.state<ExamComputer>().sample.value("connection_code") !=
        request.query("connectionCode"))
        throw Refusal{404, "No such connection code"};
    return QJsonObject{{"token", server.accounts().examComputerToken()}};
}

Response settings(Server& server, const Request&) {
    return merged(server.state<ExamComputer>().sample["settings"].toObject(),
                  {{"driving_school", dataJson("school.json", server.url())}});
}

Response catalogs(Server& server, const Request&) {
    return sampleCatalogs(server.sampleSize(), server.url(), {.languages = {"hr", "sl"}});
}

Response openExams(Server& server, const Request&) {
    QJsonArray open;
    // as_const selects the read-only iterators, so that looping does not detach the shared array.
    for (const QJsonValue exam : std::as_const(server.state<ExamComputer>().exams)) {
        // An exam is open while it has a student and no end. One made by createExam carries no
        // student, so it is not listed here.
        if (exam["student"].isObject() && !exam["end"].isString())
            open.append(exam);
    }
    return open;
}

Response createExam(Server& server, const Request& request) {
    requireFields(request.json(),
                  {{"exam_model_ids", QJsonValue::Array}, {"language_id", QJsonValue::String}});
    return server.state<ExamComputer>().add({{"exam_model_ids", request.json("exam_model_ids")},
                                             {"language_id", request.json("language_id")}});
}

Response startExam(Server& server, const Request& request) {
    // The percentage must be present, but only the start and the questions are kept.
    requireFields(request.json(), {{"start", QJsonValue::String},
                                   {"passed_percentage", QJsonValue::Double},
                                   {"questions", QJsonValue::Array}});
    auto& computer = server.state<ExamComputer>();
    // Comes before currentExam is set: an unknown id throws here and leaves the running exam as it
    // was.
    computer.change(request.parameter("id"),
                    {{"start", request.json("start")}, {"questions", request.json("questions")}});
    computer.currentExam = request.parameter("id");
    return {};
}

Response finishExam(Server& server, const Request& request) {
    requireFields(request.json(), {{"end", QJsonValue::String}});
    auto& computer = server.state<ExamComputer>();
    computer.change(request.parameter("id"), {{"end", request.json("end")}});
    computer.currentExam.clear();
    return {};
}

Response abandonExam(Server& server, const Request& request) {
    auto& computer = server.state<ExamComputer>();
    // The exchange empties currentExam while handing its id to change, so a second call finds
    // nothing to end and just answers with the settings.
    if (!computer.currentExam.isEmpty())
        computer.change(std::exchange(computer.currentExam, {}), {{"end", isoText(now())}});
    return settings(server, request);
}

// Reads the answers as the learner's upload does, but only counts them; nothing is added to a
// history.
Response checkAnswers(Server&, const Request& request) {
    return QJsonObject{{"accepted", uploadedAnswers(request).size()}};
}

Response schedule(Server& server, const Request& request) {
    auto& computer = server.state<ExamComputer>();
    const QJsonObject exam =
        computer.add(merged(computer.sample["further_exam"].toObject(), request.json().toObject()));
    // The exam is already in the list at this point, so a client that asks for open exams on
    // receiving the frame will find it.
    for (QWebSocket* client : server.channel(channelPath).clients()) {
        if (isAuthenticated(*client))
            Channel::send(*client, backendFrame("refresh-learning-sessions"));
    }
    return exam;
}

Response ping(Server& server, const Request&) {
    server.channel(channelPath).broadcast(backendFrame("ping"));
    return {};
}

} // namespace

void addExamComputer(Server& server) {
    constexpr Access paired = Access::examComputer;
    // std::ref keeps bind_front from copying the server, so the server has to outlive this
    // handler.
    server.channel(channelPath).onFrame = std::bind_front(authenticate, std::ref(server));
    // Open to anyone because a computer has no token until this request has answered.
    server.route("POST v2/exam-computer/token", Access::anyone, pair);
    server.route("GET v2/exam-computer", paired, settings);
    server.route("GET v2/exam-computer/question-catalogs", paired, catalogs);
    server.route("GET v2/exam-computer/open-learning-sessions", paired, openExams);
    server.route("POST v2/exam-computer/learning-session", paired, createExam);
    server.route("PATCH v2/exam-computer/start/{id}", paired, startExam);
    server.route("PATCH v2/exam-computer/finish/{id}", paired, finishExam);
    server.route("DELETE v2/exam-computer/current-learning-session", paired, abandonExam);
    server.route("POST v2/exam-computer/question-answer", paired, checkAnswers);
    server.route("POST control/exam-computer/schedule", Access::anyone, schedule);
    server.route("POST control/exam-computer/ping", Access::anyone, ping);
}

} // namespace quarn::stand_in
