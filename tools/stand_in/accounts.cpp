/*
 * Issues the tokens of the sample people and checks requests against them. No token is stored:
 * each is computed from its kind, the id and a revocation count, and identify() compares the
 * header with a freshly computed one. authorize() relies on request.account, so that must be
 * filled in first.
 */
#include "tools/stand_in/accounts.h"

#include "tools/stand_in/http/request.h"
#include "tools/stand_in/http/response.h"
#include "tools/stand_in/sample/data_files.h"

namespace quarn::stand_in {

Accounts::Accounts() : m_people(dataJson("accounts.json").toArray()) {}

QJsonObject Accounts::find(const QString& key, const QString& value) const {
    return m_people.at(indexWhere(m_people, key, value)).toObject();
}

void Accounts::remove(const QString& id) {
    m_people.removeAt(indexWhere(m_people, "id", id));
}

QString Accounts::sessionToken(const QString& id) const {
    return token("session", id);
}

QString Accounts::cloudToken(const QString& id) const {
    return token("cloud", id);
}

QString Accounts::examComputerToken() const {
    return token("pairing", "exam-computer");
}

QString Accounts::token(const QString& kind, const QString& id) const {
    // A count that was never raised reads as 0: "session.learner-lena.0" becomes
    // "session.learner-lena.1" after one revocation, and the old text no longer matches.
    return QString("%1.%2.%3").arg(kind, id).arg(m_revocations.value(id));
}

QString Accounts::identify(const Request& request) const {
    const QString given = request.header("Authorization");
    // The id is the part between the first two dots, so ids must not contain a dot.
    const QString id = given.section('.', 1, 1);
    const bool valid =
        given == "AuthToken " + sessionToken(id) || given == "Bearer " + cloudToken(id);
    // A removed person's token still has the right form, hence the lookup.
    return valid && !byId(id).isEmpty() ? id : QString();
}

void Accounts::authorize(const Request& request, Access access) const {
    if (access == Access::anyone)
        return;
    if (access == Access::examComputer) {
        if (request.query("examComputerToken") != examComputerToken())
            throw Refusal{401, "This computer is not paired"};
        return;
    }
    if (request.account.isEmpty())
        throw Refusal{401, "Not signed in"};
    const bool isStaff = byId(request.account).value("role") == "staff";
    // Access::signedIn equals neither value, so it passes for both roles.
    if (access == (isStaff ? Access::learner : Access::staff))
        throw Refusal{403, isStaff ? "Only for learners" : "Only for staff"};
}

} // namespace quarn::stand_in
