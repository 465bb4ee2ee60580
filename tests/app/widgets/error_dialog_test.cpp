/*
 * Feeds failures to the error report and the error dialog and checks the wording, the picture and
 * the course of the dialog. The report tests turn a failure into title, text and image without a
 * stage. The dialog tests pass it to a static handler that is given no stage, so one must exist
 * before the call. A write in doubt also brings a task for its outcome, which changes later what
 * is shown, and a screen may add handlers that are tried before the standard dialog.
 */
#include "app/network/http_failure.h"
#include "app/network/unanswered_write.h"
#include "app/widgets/dialogs/error_dialog.h"
#include "app/widgets/dialogs/error_report.h"
#include "core/files.h"
#include "core/paths.h"
#include "intl_extractor/localized_message.h"
#include "tests/support/widget_stage/widget_stage.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace quarn::test {
namespace {

// A failure that comes with a server's answer. Without a second argument the body is empty, which
// is a case of its own for status 500.
HttpFailure answered(int status, const QByteArray& body = {}) {
    return {"v2/student", {status, body}};
}

TEST(ErrorReport, WordsAndIllustratesEachKindOfNetworkFailure) {
    using enum HttpFailure::Kind;
    // The kind alone does not decide. A connectionError counts as having no internet only with the
    // flag in its cause, and an unclassified failure is judged by its text: a name that could not
    // be resolved means no internet, while "odd" stays unknown.
    const struct {
        HttpFailure::Kind kind;
        HttpFailure::Cause cause;
        QString title, banner;
    } rows[] = {
        {connectionError, {"", true}, "Keine Internetverbindung", "13"},
        {unclassified, {"net::ERR_NAME_NOT_RESOLVED (7)"}, "Keine Internetverbindung", "13"},
        {connectionError, {"refused"}, "Server nicht erreichbar", "15"},
        {connectionTimeout, {}, "Verbindungszeit überschritten", "16"},
        {sendTimeout, {}, "Senden abgebrochen", "17"},
        {receiveTimeout, {}, "Server antwortet nicht", "18"},
        {cancelled, {}, "Anfrage abgebrochen", "19"},
        {badCertificate, {}, "Zertifikatsfehler", "20"},
        {unclassified, {"odd"}, "Unbekannter Fehler", "14"},
        {oversizedAnswer, {"status 200, more than 67108864 bytes"}, "Antwort zu groß", "14"},
        {notReceived, {"RemoteHostClosedError"}, "Nicht gespeichert", "15"},
    };
    for (const auto& row : rows) {
        const ErrorReport report = ErrorReport::of(HttpFailure(row.kind, "v2/student", row.cause));
        EXPECT_EQ(report.title, row.title);
        // The number may stand anywhere in the image's path; the second condition catches a report
        // that names a picture missing from the assets.
        EXPECT_TRUE(report.image.contains(row.banner) && QFile::exists(assetPath(report.image)))
            << qPrintable(report.image);
    }
}

/// A write in doubt, and how its outcome comes: the answer of a replay, a refusal, a withdrawal.
TEST(ErrorDialog, SaysAWriteInDoubtMayHaveArrivedUntilItsOutcomeShows) {
    const QString doubtText =
        "Es wurde vielleicht schon gespeichert und wird noch einmal gesendet, sobald der Server "
        "erreichbar ist. Hier siehst du dann, ob es geklappt hat.";
    const HttpFailure dropped(HttpFailure::Kind::connectionError, "v2/student/goal",
                              {"RemoteHostClosedError"});
    // Whether the dialog was closed first decides how success is told: in the open dialog by a
    // sentence, after closing by "Gespeichert". A refusal reads the same either way.
    const struct {
        const char* outcome;
        std::function<void(const Completer<HttpResponse>&)> settle;
        bool closedFirst;
        QString shown;
    } rows[] = {
        {"answered", [](const auto& c) { c.complete(HttpResponse{.status = 200}); }, false,
         "Der Server hat bestätigt, dass es angekommen ist."},
        {"answered after closing", [](const auto& c) { c.complete(HttpResponse{.status = 200}); },
         true, "Gespeichert"},
        {"refused", [](const auto& c) { c.fail(answered(400)); }, false, "Ungültige Eingabe"},
        {"refused after closing", [](const auto& c) { c.fail(answered(400)); }, true,
         "Ungültige Eingabe"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.outcome);
        // A new stage for each row keeps the dialogs of the row before out of the search.
        WidgetStage app;
        // The test holds the completer and so decides when the outcome comes; until then the task
        // is pending and the text about the doubt must stand.
        const Completer<HttpResponse> outcome;
        DialogExtension::handle(
            UnansweredWrite(dropped, outcome.task(), UnansweredWrite::Known::byReplay));
        app.waitFor(doubtText);
        EXPECT_TRUE(app.sees("Server nicht erreichbar"));
        if (row.closedFirst)
            app.tap("Weiter").waitUntilGone(doubtText);
        row.settle(outcome);
        app.waitFor(row.shown);
        EXPECT_FALSE(app.sees(doubtText));
    }

    // What the learner withdrew needs no word.
    WidgetStage app;
    const Completer<HttpResponse> withdrawn;
    DialogExtension::handle(
        UnansweredWrite(dropped, withdrawn.task(), UnansweredWrite::Known::byReplay));
    app.waitFor(doubtText);
    // The kind cancelled has a title of its own in the report, "Anfrage abgebrochen"; here the
    // dialog must go without showing it.
    withdrawn.fail(HttpFailure(HttpFailure::Kind::cancelled, "v2/student/goal", {"withdrawn"}));
    app.waitUntilGone(doubtText);
    EXPECT_FALSE(app.sees("Anfrage abgebrochen"));
    EXPECT_FALSE(app.sees("Gespeichert"));
}

TEST(ErrorReport, NamesTheFileThatCouldNotBeWrittenAndWhy) {
    // This becomes an ordinary file, so a path that goes on below it has no folder to be written
    // to.
    const QString below = applicationSupportPath("a file");
    // The folder takes the very name the document needs and so blocks its place.
    const QString folder = applicationSupportPath("Fahrtenbuch.pdf");
    // Without both obstacles the rows below would prove nothing, so the test stops here if either
    // cannot be made.
    ASSERT_TRUE(writeFileAtomically(below, "x") && QDir().mkpath(folder));
    const struct {
        const char* place;
        QString path;
        QString text;
    } rows[] = {
        {"below a file", below + "/Fahrtenbuch.pdf",
         "„Fahrtenbuch.pdf“ konnte nicht gespeichert werden. Der Ordner der Datei lässt sich "
         "nicht beschreiben."},
        {"a folder in its place", folder,
         "„Fahrtenbuch.pdf“ konnte nicht gespeichert werden. An der Stelle der Datei liegt ein "
         "Ordner."},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.place);
        try {
            writeRequestedFile(row.path, "%PDF");
            // The checks stand in the catch block, so without this a write that succeeds would
            // pass unnoticed.
            ADD_FAILURE() << "written";
        } catch (const WriteRefusal& refusal) {
            const ErrorReport report = ErrorReport::of(refusal);
            EXPECT_EQ(report.title, "Speichern fehlgeschlagen");
            EXPECT_EQ(report.text, row.text);
        }
    }
    // A full disk is not brought about but handed in as a refusal. For noRoom the system's own
    // words are left out; for the kind other, below, they are what the learner gets to read.
    EXPECT_EQ(ErrorReport::of(WriteRefusal("x.pdf", {WriteFailure::Kind::noRoom, "No space"})).text,
              "„x.pdf“ konnte nicht gespeichert werden. Auf dem Datenträger ist kein Platz mehr "
              "frei.");
    EXPECT_EQ(ErrorReport::of(WriteRefusal("x.pdf", {WriteFailure::Kind::other, "Odd"})).text,
              "„x.pdf“ konnte nicht gespeichert werden. Das System meldet: Odd");
}

TEST(ErrorDialog, ShowsTheCauseOnDemand) {
    WidgetStage app;
    // The text starts with a line break and a space, yet the label of the details must be the bare
    // "FormatException" from before the colon.
    DialogExtension::handle(std::runtime_error("\n FormatException: bad digit\nat line 3"));
    app.waitFor("Unbekannter Fehler");
    EXPECT_FALSE(app.sees("bad digit"));
    app.tap("Details (FormatException)").waitFor("at line 3").tap("Weiter").waitUntilGone("Fehler");

    // The body is shown as compact JSON: the spaces around the colon are gone in the text that is
    // waited for.
    DialogExtension::handle(answered(404, R"({ "error" : "gone" })"));
    app.tap("Details (Status 404)").waitFor(R"({"error":"gone"})");

    // The dialog for 404 is still open, so this one comes on top of it, and closing it must bring
    // the other back into view.
    DialogExtension::handle(LocalizedMessage("Zu spät", "Die Prüfung ist vorbei."));
    app.waitFor("Die Prüfung ist vorbei.").tap("Weiter").waitFor("Status 404");
}

TEST(ErrorDialog, AnswersTheCommonStatusesByItself) {
    WidgetStage app;
    // For status 500 the body decides. A string under "error" goes into the sentence and an empty
    // body gives "unknown error", but a number there or a page of HTML falls back to the plain
    // status.
    const std::pair<HttpFailure, QString> rows[] = {
        {answered(403), "Aktion nicht erlaubt"},
        {answered(400), "Ungültige Eingabe"},
        {answered(500, R"({"error":"no database"})"), "aufgetreten (no database)."},
        {answered(500), "aufgetreten (unknown error)."},
        {answered(500, R"({"error":7})"), "Status 500"},
        {answered(500, "<html>Gateway</html>"), "Status 500"},
    };
    for (const auto& [failure, text] : rows) {
        DialogExtension::handle(failure);
        app.waitFor(text).tap("Weiter");
        // One "Weiter" must be enough, and the next row needs to start without a dialog.
        EXPECT_FALSE(app.navigator.canPop());
    }
}

TEST(ErrorDialog, LetsTheScreensFirstFittingHandlerGoFirst) {
    WidgetStage app;
    QStringList ran;
    const auto note = [&](QString name) {
        // The body's code is appended to the name, so the entry also proves that the handler
        // received the answer.
        return [&ran, name](Context&, const JsonValue& body) {
            ran.append(name + body["code"].toString());
        };
    };
    // The order counts. For a 403 with the code "locked" the 404 entry does not match, the filter
    // refuses because the code is not null, "first " runs and "second" is not reached.
    const ErrorDialogOptions options{
        .handlers = {{404, note("other status")},
                     {403, note("filtered"),
                      [](const JsonValue& body) { return body["code"].isNull(); }},
                     {403, note("first ")},
                     {403, note("second")},
                     {409, [](Context&, const JsonValue&) { throw std::logic_error("broken"); }}},
        .confirm = [&] { ran.append("confirm"); }};

    DialogExtension::handle(answered(403, R"({"code":"locked"})"), options);
    EXPECT_EQ(ran, QStringList{"first locked"});
    // A handler that ran takes the place of the dialog, and the confirm action is not run either.
    EXPECT_FALSE(app.navigator.canPop());

    // The handler for 409 throws. The learner must still hear of it: an error dialog appears, and
    // its button leads to the confirm action.
    DialogExtension::handle(answered(409), options);
    app.waitFor("Unbekannter Fehler").tap("Weiter");
    EXPECT_EQ(ran.last(), "confirm");
    EXPECT_TRUE(app.sees("Unbekannter Fehler"));
}

} // namespace
} // namespace quarn::test
