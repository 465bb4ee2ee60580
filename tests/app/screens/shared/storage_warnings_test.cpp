#include "app/screens/shared/storage_warnings.h"
#include "app/widgets/dialogs/error_report.h"
#include "core/files.h"
#include "core/paths.h"

#include <QDir>

#include <gmock/gmock.h>

namespace quarn {
namespace {

using testing::HasSubstr;
using Kind = WriteFailure::Kind;

/// What the error dialog says after the file's name, which is the reason alone.
QString dialogReason(const WriteRefusal& refusal) {
    const QString text = ErrorReport::of(refusal).text;
    const QString named =
        "„" + QFileInfo(refusal.path()).fileName() + "“ konnte nicht gespeichert werden. ";
    EXPECT_TRUE(text.startsWith(named)) << qUtf8Printable(text);
    return text.mid(named.size());
}

/// A file that the learner asked for, and the storage bar, say why a write failed in the same
/// words: the dialog from what the write found, the bar from what the file's reader finds
/// afterwards, as for the queue's database.
TEST(StorageWarnings, SayWhyAFileWasRefusedInTheWordsOfTheErrorDialog) {
    const QString folder = applicationSupportPath("preferences.json");
    const QString blocked = applicationSupportPath("blocked");
    ASSERT_TRUE(QDir().mkpath(folder) && writeFileAtomically(blocked, {}));
    const struct {
        const char* what;
        QString path;
        qsizetype bytes;
        const char* reason;
    } cases[]{
        {"a folder in the file's place", folder, 10, "An der Stelle der Datei liegt ein Ordner."},
        {"a file in the folder's place", blocked + "/a.json", 10,
         "Der Ordner der Datei lässt sich nicht beschreiben."},
        {"more than the disk has room for", applicationSupportPath("big.json"),
         std::numeric_limits<qsizetype>::max() / 2,
         "Auf dem Datenträger ist kein Platz mehr frei."},
    };
    for (const auto& tried : cases) {
        SCOPED_TRACE(tried.what);
        const WriteFailure found = refusalOf(tried.path, tried.bytes);
        // No disk can be filled here; the others fail as they are written.
        const WriteRefusal refusal = found.kind == Kind::noRoom
                                         ? WriteRefusal(tried.path, {Kind::noRoom, "No space"})
                                         : [&] {
                                               try {
                                                   writeRequestedFile(tried.path, "{}");
                                               } catch (const WriteRefusal& refused) {
                                                   return refused;
                                               }
                                               ADD_FAILURE() << "written";
                                               return WriteRefusal(tried.path, {});
                                           }();
        EXPECT_EQ(dialogReason(refusal), tried.reason);
        for (const StorageWarnings::Topic& topic :
             {StorageWarnings::Topic(StorageWarnings::UnwrittenSettings{found}),
              StorageWarnings::Topic(
                  StorageWarnings::UnsavedWrites{QueueWarning::Kind::unsaved, found}),
              StorageWarnings::Topic(
                  StorageWarnings::UnsavedWrites{QueueWarning::Kind::unsavedAnswers, found})}) {
            EXPECT_THAT(StorageWarnings::text(topic).toStdString(), HasSubstr(tried.reason));
        }
    }
}

TEST(StorageWarnings, TellTheSystemsWordsOnlyWhereNoReasonOfOurOwnFits) {
    EXPECT_THAT(
        StorageWarnings::text(StorageWarnings::UnwrittenSettings{{Kind::other, "I/O error"}})
            .toStdString(),
        HasSubstr("Das System meldet: I/O error"));
    // The words that are not shown make no other condition, as when they follow the language.
    using Settings = StorageWarnings::UnwrittenSettings;
    const auto settings = [](Kind kind, const char* words) { return Settings{{kind, words}}; };
    EXPECT_EQ(settings(Kind::notAFile, "Is a directory"), settings(Kind::notAFile, "Ein Ordner"));
    EXPECT_NE(settings(Kind::other, "I/O error"), settings(Kind::other, "E/A-Fehler"));
    EXPECT_NE(settings(Kind::noRoom, "x"), settings(Kind::refused, "x"));
}

} // namespace
} // namespace quarn
