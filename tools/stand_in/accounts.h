#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QMap>

namespace quarn::stand_in {

struct Request;

/// Who may call a route.
enum class Access { anyone, signedIn, learner, staff, examComputer };

/// The ids of the people in data/accounts.json.
namespace account {
inline constexpr char learner[] = "learner-lena";
inline constexpr char newcomer[] = "learner-jonas";
inline constexpr char expired[] = "learner-paul";
inline constexpr char staff[] = "staff-markus";
} // namespace account

/// The people who can sign in, and the tokens that stand for them. Tokens are predictable on
/// purpose: a profile stays signed in when the stand-in is started again.
class Accounts {
public:
    Accounts();

    /// The entry of data/accounts.json whose `key` holds `value`; empty when there is none.
    QJsonObject find(const QString& key, const QString& value) const;
    QJsonObject byId(const QString& id) const { return find("id", id); }
    void remove(const QString& id);

    QString sessionToken(const QString& id) const;
    /// The token that the cloud sign-in hands out, sent as "Bearer".
    QString cloudToken(const QString& id) const;
    QString examComputerToken() const;
    /// Makes the tokens issued so far worthless; "exam-computer" names the exam computer.
    void revokeTokens(const QString& id) { ++m_revocations[id]; }

    /// The id of the account that the request's "Authorization" names, or empty.
    QString identify(const Request& request) const;
    /// Throws a `Refusal` unless the identified request has this access.
    void authorize(const Request& request, Access access) const;

private:
    QString token(const QString& kind, const QString& id) const;

    QJsonArray m_people;
    QMap<QString, int> m_revocations;
};

} // namespace quarn::stand_in
