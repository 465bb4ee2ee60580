/*
 * Keeps the sign-in as four stored preferences and reads them anew on each call, so that the
 * object itself holds just the bearer source and the generation counter. Setters skip an unchanged
 * value and turn an empty text into a removal, while `end` removes all four entries without
 * reading them first.
 */
#include "app/network/session.h"

#include "core/preferences/preference.h"

namespace quarn {
namespace {

constexpr StringPreference kToken("auth_token", PreferenceKind::setting);
constexpr StringPreference kCloudRefreshToken("cloud_refresh_token", PreferenceKind::setting);
constexpr StringPreference kAccount("auth_account", PreferenceKind::setting);
constexpr StringPreference kTicketCode("ticket_code", PreferenceKind::setting);

QString read(const StringPreference& preference) {
    return preference.value().value_or(QString());
}

void write(const StringPreference& preference, const QString& value) {
    if (value != read(preference))
        launch(value.isEmpty() ? preference.remove() : preference.set(value));
}

} // namespace

QString Session::token() const {
    return read(kToken);
}

void Session::setToken(const QString& token) {
    write(kToken, token);
}

QString Session::cloudRefreshToken() const {
    return read(kCloudRefreshToken);
}

void Session::setCloudRefreshToken(const QString& token) {
    write(kCloudRefreshToken, token);
}

Task<QString> Session::authorization() const {
    if (const QString own = token(); !own.isEmpty())
        co_return "AuthToken " + own;
    if (!m_bearerToken)
        co_return QString();
    const QString bearer = co_await m_bearerToken();
    // An empty bearer goes back as it is: with the prefix added, the result would no longer be the
    // empty text that stands for nobody signed in.
    co_return bearer.isEmpty() ? bearer : "Bearer " + bearer;
}

QString Session::account() const {
    return read(kAccount);
}

void Session::setAccount(const QString& account) {
    write(kAccount, account);
}

QString Session::ticketCode() const {
    return read(kTicketCode);
}

void Session::setTicketCode(const QString& code) {
    write(kTicketCode, code);
}

void Session::end() {
    // Counted up before the removals are launched, so that whatever they set off already finds the
    // new generation.
    ++m_generation;
    // Also what this run could not read: a keyring may have been locked at the start.
    for (const StringPreference& preference : {kToken, kCloudRefreshToken, kAccount, kTicketCode})
        launch(preference.remove());
}

} // namespace quarn
