/*
 * Answers a learner's requests for question catalogues and records what the learner chooses. The
 * choices lie in the server's state under the account, and every handler reaches them through
 * choicesOf. Nothing rendered is stored: catalogsOf joins the choices with the profile's languages
 * and builds the catalogues again on each call, so a change shows in the next answer.
 */
#include "tools/stand_in/areas/questions.h"

#include "tools/stand_in/areas/areas.h"
#include "tools/stand_in/areas/learner.h"
#include "tools/stand_in/sample/catalog.h"
#include "tools/stand_in/sample/dates.h"
#include "tools/stand_in/server.h"

namespace quarn::stand_in {
namespace {

struct Choices {
    std::map<QString, CatalogChoices> byAccount;

    // The learner account starts with four saved questions, dated two days before today so that
    // the dates never grow old.
    Choices() {
        for (const int question : {1003, 1031, 1065, 2005})
            byAccount[account::learner].savedAt.insert(question, isoText(dayFromToday(-2)));
    }
};

// Gives a reference into the state, so callers change it in place. An account without an entry
// gets a default one here.
CatalogChoices& choicesOf(Server& server, const QString& account) {
    return server.state<Choices>().byAccount[account];
}

Response catalogs(Server& server, const Request& request) {
    return catalogsOf(server, request.account);
}

Response chooseVersion(Server& server, const Request& request) {
    const int version = request.query("questionCatalogVersionID").toInt();
    const QJsonArray all = catalogsOf(server, request.account);
    // An unknown id gives index -1, for which at() yields an undefined value. Its versions then
    // read as an empty array, so a wrong question and a wrong version end in the same 404.
    const QJsonValue catalog = all.at(indexWhere(all, "id", request.parameter("id").toInt()));
    if (indexWhere(catalog["versions"].toArray(), "id", version) < 0)
        throw Refusal{404, "No such catalogue version"};
    choicesOf(server, request.account).version = version;
    return catalogsOf(server, request.account);
}

Response save(Server& server, const Request& request) {
    requireFields(request.json(), {{"saved_at", QJsonValue::String}});
    choicesOf(server, request.account)
        .savedAt.insert(request.parameter("id").toInt(), request.json("saved_at").toString());
    return {};
}

Response unsave(Server& server, const Request& request) {
    // Removing a question that was not saved changes nothing and still succeeds.
    choicesOf(server, request.account).savedAt.remove(request.parameter("id").toInt());
    return {};
}

} // namespace

QJsonArray catalogsOf(Server& server, const QString& account) {
    // This is a copy, so the languages set below never enter the stored choices and follow the
    // profile on each call.
    CatalogChoices choices = choicesOf(server, account);
    const QJsonObject learner = learnerProfile(server, account);
    choices.languages = {learner["language_id"].toString(),
                         learner["secondary_language_id"].toString()};
    return sampleCatalogs(server.sampleSize(), server.url(), choices);
}

void addQuestions(Server& server) {
    server.route("GET v2/student/question/catalogs", Access::learner, catalogs);
    server.route("PATCH v2/student/question/{id}/catalog", Access::learner, chooseVersion);
    server.route("PUT v2/student/question/{id}/save", Access::learner, save);
    server.route("DELETE v2/student/question/{id}/save", Access::learner, unsave);
}

} // namespace quarn::stand_in
