/*
 * Keeps each learner's answer history and works out the progress from it on request. recordAnswers
 * appends what uploadedAnswers has checked and renamed, and progress reads the same history; the
 * exam computer uses uploadedAnswers as well.
 */
#include "tools/stand_in/areas/progress.h"

#include "tools/stand_in/areas/areas.h"
#include "tools/stand_in/sample/history.h"
#include "tools/stand_in/server.h"

namespace quarn::stand_in {
namespace {

struct Histories {
    std::map<QString, QJsonArray> byAccount;
};

QJsonArray& answersOf(Server& server, const QString& account) {
    const auto [entry, isNew] = server.state<Histories>().byAccount.try_emplace(account);
    // Filled on first access, whichever request comes first, so answers uploaded before any
    // progress request still follow the sample ones.
    if (isNew && account == account::learner)
        entry->second = sampleAnswers(server.sampleSize());
    return entry->second;
}

Response progress(Server& server, const Request& request) {
    return progressRecord(answersOf(server, request.account));
}

Response recordAnswers(Server& server, const Request& request) {
    QJsonArray& history = answersOf(server, request.account);
    // The whole upload is converted before the first append, so one refused answer leaves the
    // history unchanged.
    for (const QJsonValue answer : uploadedAnswers(request))
        history.append(answer);
    return {};
}

} // namespace

QJsonArray uploadedAnswers(const Request& request) {
    requireFields(request.json(), {{"answers", QJsonValue::Array}});
    QJsonArray answers;
    for (const QJsonValue answer : request.json("answers").toArray()) {
        requireFields(answer, {{"correct", QJsonValue::Bool},
                               {"question_id", QJsonValue::Double},
                               {"date", QJsonValue::String}});
        // Renames the question and session ids for the history. The times and the session id are
        // not required, and Qt leaves out a key whose value is undefined.
        answers.append(QJsonObject{
            {"correct", answer["correct"]},
            {"questionID", answer["question_id"]},
            {"answer_time_seconds", answer["answer_time_seconds"]},
            {"review_time_seconds", answer["review_time_seconds"]},
            {"date", answer["date"]},
            {"student_learning_session_id", answer["learning_session_id"]},
        });
    }
    return answers;
}

void addProgress(Server& server) {
    server.route("GET v2/student/question/progress", Access::learner, progress);
    server.route("POST v2/student/question/answers", Access::learner, recordAnswers);
}

} // namespace quarn::stand_in
