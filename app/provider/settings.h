#pragma once

#include <QHash>
#include <QString>

namespace quarn {

/// An address, id or key that depends on the installation. Its value is that of the environment
/// variable QUARN_<key>, else that of <key> in the asset ".env", else the default.
struct Setting {
    const char* key;
    const char* fallback = "";

    QString value() const;
    /// Whether it is given at all, even if empty.
    bool isSet() const;
};

/// Every setting. A default address that we do not own lies under example.org.
namespace Settings {

/// One or more addresses of the backend, separated by ";".
inline constexpr Setting baseUrl{"BASE_URL", "https://api.example.org/"};
/// A ticket code for the sign-in field. With one, the settings also offer the developer screen.
inline constexpr Setting debugLicense{"DEBUG_LICENSE"};
inline constexpr Setting applicationId{"APPLICATION_ID", "org.example.quarn"};
inline constexpr Setting updateUrl{"UPDATE_URL", "https://quarn.example.org/download"};

/// The host whose links open in the application.
inline constexpr Setting webHost{"WEB_HOST", "quarn.example.org"};
inline constexpr Setting website{"WEBSITE", "https://quarn.example.org"};
inline constexpr Setting contactMail{"CONTACT_MAIL", "support@example.org"};

/// The partner's learning app of the edition orrish. What follows the "#" is a route inside it.
inline constexpr Setting partnerAppUrl{"PARTNER_APP_URL", "https://partner.example.org/#"};

/// The deprecated cloud sign-in: its two REST services, and the desktop client of Google's.
inline constexpr Setting cloudApiKey{"CLOUD_API_KEY"};
inline constexpr Setting cloudIdentityUrl{"CLOUD_IDENTITY_URL", "https://identity.example.org/v1/"};
inline constexpr Setting cloudTokenUrl{"CLOUD_TOKEN_URL", "https://tokens.example.org/v1/"};
inline constexpr Setting googleClientId{"GOOGLE_CLIENT_ID"};
inline constexpr Setting googleClientSecret{"GOOGLE_CLIENT_SECRET"};
inline constexpr Setting googleAuthUrl{"GOOGLE_AUTH_URL", "https://accounts.example.org/auth"};
inline constexpr Setting googleTokenUrl{"GOOGLE_TOKEN_URL", "https://accounts.example.org/token"};

/// The map's tiles lie below it as <zoom>/<x>/<y>.png.
inline constexpr Setting tileUrl{"TILE_URL", "https://tiles.example.org/"};

/// A GPS receiver's NMEA stream: "socket://host:port", "serial:COM3" or a file. Without one,
/// positions come from the system.
inline constexpr Setting nmeaSource{"NMEA_SOURCE"};
/// A school's number, in digits, is appended to it.
inline constexpr Setting whatsAppUrl{"WHATSAPP_URL", "https://chat.example.org/"};
inline constexpr Setting signaturePadUrl{"SIGNATURE_PAD_URL", "wss://127.0.0.1:49494"};
/// A PEM file with the pad service's certificate, if the system does not trust it.
inline constexpr Setting signaturePadCertificate{"SIGNATURE_PAD_CERTIFICATE"};

/// The services that a school's contact card links to; the path of a profile or search is appended.
inline constexpr Setting mapsUrl{"MAPS_URL", "https://maps.example.org/"};
inline constexpr Setting facebookUrl{"FACEBOOK_URL", "https://facebook.example.org/"};
inline constexpr Setting instagramUrl{"INSTAGRAM_URL", "https://instagram.example.org/"};
inline constexpr Setting youtubeUrl{"YOUTUBE_URL", "https://youtube.example.org/"};
inline constexpr Setting snapchatUrl{"SNAPCHAT_URL", "https://snapchat.example.org/"};
/// The pages that explain how to subscribe to a calendar.
inline constexpr Setting googleCalendarHelpUrl{"GOOGLE_CALENDAR_HELP_URL",
                                               "https://help.example.org/google-calendar"};
inline constexpr Setting appleCalendarHelpUrl{"APPLE_CALENDAR_HELP_URL",
                                              "https://help.example.org/apple-calendar"};
inline constexpr Setting outlookCalendarHelpUrl{"OUTLOOK_CALENDAR_HELP_URL",
                                                "https://help.example.org/outlook"};

/// The contact card of the app's maker, together with `website` and `contactMail`.
inline constexpr Setting makerName{"MAKER_NAME", "Wyx"};
inline constexpr Setting makerColor{"MAKER_COLOR", "1F6F8B"};
inline constexpr Setting makerLogoUrl{"MAKER_LOGO_URL"};
inline constexpr Setting makerPhone{"MAKER_PHONE", "+43 1 0000000"};
inline constexpr Setting makerStreet{"MAKER_STREET", "Musterstraße 1"};
inline constexpr Setting makerTown{"MAKER_TOWN", "1010 Wien"};
inline constexpr Setting makerPosition{"MAKER_POSITION", "48.2082,16.3738"};
/// Lines of "label|weekdays|hours", separated by ";". Monday is 1.
inline constexpr Setting makerOpeningHours{
    "MAKER_OPENING_HOURS",
    "Montag - Donnerstag|1234|08:00 - 17:00;Freitag|5|08:00 - 12:00;Samstag, Sonntag|67|geschlossen"};

/// Reads the asset ".env". Throws if it is missing.
void load();

} // namespace Settings

/// The KEY=value lines of a ".env" file. A value may be quoted, and "#" begins a comment.
QHash<QString, QString> parseDotEnv(const QString& text);

} // namespace quarn
