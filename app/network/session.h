#pragma once

#include "core/task.h"

#include <QString>

namespace quarn {

/// Who is signed in. The token, the account and the ticket code lie in the protected store.
class Session {
public:
    /// Yields the ID token of the signed-in cloud user, or an empty text when there is none. It
    /// throws when there is one whose token cannot be renewed just now.
    using BearerToken = std::function<Task<QString>()>;

    /// Whether somebody is signed in, whatever the backend may say to it.
    bool exists() const { return !token().isEmpty() || !cloudRefreshToken().isEmpty(); }
    /// The token that the backend issued; empty without one.
    QString token() const;
    void setToken(const QString& token);
    /// What keeps a user of the cloud sign-in signed in; empty for anyone else.
    QString cloudRefreshToken() const;
    void setCloudRefreshToken(const QString& token);
    /// Consulted only while there is no token.
    void setBearerToken(BearerToken source) { m_bearerToken = std::move(source); }
    /// The value of the "Authorization" header; empty when nobody is signed in.
    Task<QString> authorization() const;

    /// The id of the last loaded learner or staff user. Cache and queue are kept apart by it.
    QString account() const;
    void setAccount(const QString& account);

    /// The learner's ticket code, which the response cache keeps out of its files.
    QString ticketCode() const;
    void setTicketCode(const QString& code);

    /// Removes the tokens, the account and the ticket code.
    void end();
    /// Changes with each `end`, so that an answer which outlived its session can be told.
    int generation() const { return m_generation; }

private:
    BearerToken m_bearerToken;
    int m_generation = 0;
};

} // namespace quarn
