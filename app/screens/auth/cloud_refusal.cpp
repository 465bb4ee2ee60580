/*
 * Finds the words for a refused cloud sign-in. A constant table gives each message one or two
 * error codes, and the lookup compares them with the exception's `what()`. Any other exception, or
 * a code without a row, gives `nullopt`, and the caller has to find a message itself.
 */
#include "app/screens/auth/cloud_refusal.h"

#include "app/provider/firebase_auth_provider.h"
#include "intl_extractor/intl.h"

namespace quarn {
namespace {

struct Row {
    std::array<std::string_view, 2> codes;
    const char* title;
    const char* text;
};

// The texts are the untranslated literals, which keeps the table `constexpr`; `intl` is applied at
// the lookup.
constexpr Row kRefusals[] = {
    {{"MISSING_EMAIL"}, "Keine E-Mail", "Gib eine E-Mail Adresse ein."},
    {{"MISSING_PASSWORD"}, "Kein Passwort", "Gib ein Passwort ein."},
    {{"INVALID_EMAIL"}, "Ungültige E-Mail", "Bitte gib eine gültige E-Mail-Adresse ein."},
    {{"EMAIL_NOT_FOUND", "USER_NOT_FOUND"},
     "Benutzer nicht gefunden",
     "Der Benutzer den du angibst, wurde nicht gefunden. Du musst dich zuvor registrieren."},
    {{"INVALID_PASSWORD", "INVALID_LOGIN_CREDENTIALS"},
     "Falsches Passwort",
     "Das Passwort, welches du eingegeben hast, ist nicht korrekt."},
    {{"USER_DISABLED"},
     "Benutzer deaktiviert",
     "Du darfst dich mit diesen Benutzer nicht anmelden. Er wurde deaktiviert."},
    {{"OPERATION_NOT_ALLOWED"},
     "Operation nicht erlaubt",
     "Die aktuelle Operation wurde deaktiviert."},
    {{"PASSWORD_LOGIN_DISABLED"},
     "E-Mail Login deaktiviert",
     "Das Einloggen mit E-Mails wurde deaktiviert."},
    {{"EMAIL_EXISTS"},
     "Account existiert bereits",
     "Die E-Mail-Adresse die Du angegeben hast, wird bereits verwendet."},
};

} // namespace

std::optional<CloudRefusal> cloudRefusalOf(const std::exception& failure) {
    // The type is tested first, so another exception whose text happens to equal a code is not
    // taken for a refusal.
    if (!dynamic_cast<const CloudAuthFailure*>(&failure))
        return std::nullopt;
    for (const auto& [codes, title, text] : kRefusals) {
        // The whole text has to match: a code followed by further details finds no row.
        if (std::ranges::count(codes, failure.what()) > 0)
            return CloudRefusal{intl(title), intl(text)};
    }
    return std::nullopt;
}

} // namespace quarn
