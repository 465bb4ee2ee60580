/*
 * Words a failure for the error dialog: a title, a text and a picture for the user, plus a heading
 * and details for the technical cause. ErrorReport::of picks the wording by the exception's type
 * and fills in the technical part afterwards. serverErrorText and responseBodyOf read the server's
 * answer, and each has a fallback for one that is empty or not the expected JSON.
 */
#include "app/widgets/dialogs/error_report.h"

#include "app/network/http_failure.h"
#include "app/network/unreadable_answer.h"
#include "core/files.h"
#include "intl_extractor/intl.h"
#include "intl_extractor/localized_message.h"

#include <QFileInfo>

namespace quarn {
namespace {

/// A proxy's error page can be endless.
constexpr qsizetype kMaxDetails = 4000;

// `banner` is the bare file name: "banner_16_connection_timeout" becomes
// "assets/banner/banner_16_connection_timeout.svg".
ErrorReport worded(const QString& title, const QString& text, const QString& banner) {
    return {title, text, "assets/banner/" + banner + ".svg"};
}

ErrorReport unknownFailure() {
    return {intl("Unbekannter Fehler"), intl("Ein unerwarteter Fehler trat auf.")};
}

ErrorReport wordingOf(const HttpFailure& failure) {
    const QString checkConnection = intl(
        "Bitte überprüfe deine Internetverbindung. Manche Funktionen gehen ohne Internet nicht.");
    const ErrorReport offline =
        worded(intl("Keine Internetverbindung"), checkConnection, "banner_13_no_internet_laptop");

    using enum HttpFailure::Kind;
    switch (failure.kind()) {
    case connectionError:
        if (failure.cause().isSocketFailure)
            return offline;
        return worded(intl("Server nicht erreichbar"), checkConnection,
                      "banner_15_server_not_reachable");
    case connectionTimeout:
        return worded(
            intl("Verbindungszeit überschritten"),
            intl("Der Verbindungsaufbau zum Server dauerte zu lange. Bitte versuche es erneut."),
            "banner_16_connection_timeout");
    case sendTimeout:
        return worded(
            intl("Senden abgebrochen"),
            intl(
                "Das Senden der Daten dauerte zu lange. Bitte überprüfe deine Verbindung. Manche Funktionen gehen ohne Internet nicht."),
            "banner_17_send_timeout");
    case receiveTimeout:
        return worded(
            intl("Server antwortet nicht"),
            intl("Der Server hat nicht rechtzeitig geantwortet. Bitte versuche es später erneut."),
            "banner_18_receive_timeout");
    case cancelled:
        return worded(intl("Anfrage abgebrochen"), intl("Die Anfrage wurde abgebrochen."),
                      "banner_19_request_cancelled");
    case badCertificate:
        return worded(
            intl("Zertifikatsfehler"),
            intl(
                "Eine sichere Verbindung konnte nicht hergestellt werden. Prüfe Datum/Uhrzeit deines Geräts und führe ein System Update durch und versuche es später erneut."),
            "banner_20_invalid_certificate");
    case unclassified: return isNativeNetworkError(failure.cause()) ? offline : unknownFailure();
    case oversizedAnswer:
        return {intl("Antwort zu groß"),
                intl("Der Server hat mehr Daten geschickt, als die App annehmen kann. Bitte "
                     "versuche es später erneut.")};
    case notReceived:
        return worded(intl("Nicht gespeichert"),
                      intl("Es ist nicht beim Server angekommen und wurde nicht gespeichert. "
                           "Bitte versuche es noch einmal."),
                      "banner_15_server_not_reachable");
    // Statuses have no wording of their own here. A 404 that no handler takes is titled as
    // unknown, and its heading, "Status 404", tells it apart.
    case badResponse: break;
    }
    return unknownFailure();
}

/// An answer that is not the record asked for is worded as the server's failure it is.
ErrorReport unreadableAnswer(const UnreadableAnswer& failure) {
    // Text that is not JSON, and JSON that is not an object, both become an empty object, so
    // serverErrorText falls back to "unknown error".
    const JsonValue body = JsonValue::tryParse(failure.body()).value_or(JsonValue());
    return {intl("Server Fehler"), serverErrorText(body.isObject() ? body : JsonObject())};
}

/// The first line that is not blank, up to its first colon.
QString headingOf(const QString& text) {
    // For "Timeout: no route" it gives "Timeout"; the first trim is what removes blank lines at
    // the start.
    return text.trimmed().section(u'\n', 0, 0).section(u':', 0, 0).trimmed();
}

} // namespace

ErrorReport ErrorReport::of(const std::exception& failure) {
    const auto* http = dynamic_cast<const HttpFailure*>(&failure);
    // The checks below run in order and the last match wins. Each replaces the whole report, image
    // included, so heading and details may be filled in only after all of them.
    ErrorReport report = http ? wordingOf(*http) : unknownFailure();
    if (const auto* answer = dynamic_cast<const UnreadableAnswer*>(&failure))
        report = unreadableAnswer(*answer);
    if (const auto* message = dynamic_cast<const LocalizedMessage*>(&failure))
        report = {message->title(), message->message()};
    if (const auto* refusal = dynamic_cast<const WriteRefusal*>(&failure)) {
        report = {intl("Speichern fehlgeschlagen"),
                  intl("„{file}“ konnte nicht gespeichert werden.",
                       {{"file", QFileInfo(refusal->path()).fileName()}}) +
                      ' ' + reasonOf(refusal->failure())};
    }

    // With an error status the server's answer says more than the exception's text, so its body
    // becomes the details.
    if (http && http->kind() == HttpFailure::Kind::badResponse) {
        report.heading = "Status " + QString::number(http->status());
        report.details = QString::fromUtf8(responseBodyOf(*http).encode());
    } else {
        report.details = QString::fromUtf8(failure.what());
        report.heading = headingOf(report.details);
    }
    // Cuts the details only, after the heading was drawn from the full text; shorter ones stay as
    // they are.
    report.details.truncate(kMaxDetails);
    return report;
}

QString reasonOf(const WriteFailure& failure) {
    // Each stands after a sentence that names what could not be saved: a file, a picture, the
    // learner's settings or changes.
    switch (failure.kind) {
    case WriteFailure::Kind::noRoom: return intl("Auf dem Datenträger ist kein Platz mehr frei.");
    case WriteFailure::Kind::notAFile: return intl("An der Stelle der Datei liegt ein Ordner.");
    case WriteFailure::Kind::refused:
        return intl("Der Ordner der Datei lässt sich nicht beschreiben.");
    case WriteFailure::Kind::other:
        return intl("Das System meldet: {reason}", {{"reason", failure.reason}});
    }
    // Reached only by a value that has no case above; a new kind added without one would give an
    // empty sentence.
    return {};
}

QString serverErrorText(const JsonValue& body) {
    // An "error" that is missing or not a string, such as 42, reads as "unknown error"; {"error":
    // "locked"} puts "locked" in the brackets.
    const JsonValue error = body["error"];
    return intl(
        "Beim Bearbeiten Deiner Anfrage ist auf dem Server ein Fehler aufgetreten ({error}).",
        {{"error", error.isString() ? error.toString() : QString("unknown error")}});
}

JsonValue responseBodyOf(const HttpFailure& failure) {
    const QByteArray body = failure.response() ? failure.response()->body : QByteArray();
    // A body that does not parse is kept as a string, which showServerError then rejects for not
    // being an object.
    const JsonValue value = JsonValue::tryParse(body).value_or(QString::fromUtf8(body));
    // The JSON literal null counts as no body too, so handlers and filters get an empty object
    // rather than null.
    return body.isEmpty() || value.isNull() ? JsonObject() : value;
}

} // namespace quarn
