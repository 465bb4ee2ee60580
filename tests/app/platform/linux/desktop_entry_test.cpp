/*
 * Registers a link scheme by writing a desktop entry into a folder, then checks the text of the
 * entry and the failure when the folder takes no file. A second registration in the same folder
 * replaces the first.
 */
#include "app/platform/linux/desktop_entry.h"
#include "core/files.h"
#include "core/paths.h"

#include <gmock/gmock.h>

namespace quarn {
namespace {

using testing::HasSubstr;

TEST(DesktopEntryRegistry, FollowsAMovedProgramAndQuotesItsPath) {
    const QString folder = applicationSupportPath("applications");
    DesktopEntryRegistry(folder, "/opt/vumbel", "icon.svg").registerScheme("quarn");
    // Unescaped, the line break in this path would start a Key= line of its own in the entry.
    DesktopEntryRegistry(folder, "/a b/\"$x\" 100%\nKey=/vumbel", "icon.svg")
        .registerScheme("quarn");

    const std::string entry = readFile(folder + "/vumbel.desktop").value().toStdString();
    // Two layers of escaping show. Quoting the argument puts a backslash before each quote and
    // dollar sign, and the file's own string escaping doubles it. A percent sign becomes %%, since
    // a single one starts a field code such as %u.
    EXPECT_THAT(entry, HasSubstr(R"(Exec="/a b/\\"\\$x\\" 100%%\nKey=/vumbel" %u)"));
    EXPECT_THAT(entry, HasSubstr("\nMimeType=x-scheme-handler/quarn;\n"));
}

TEST(DesktopEntryRegistry, SaysWhyAPlaceRefusesTheEntry) {
    const QString file = applicationSupportPath("a file");
    ASSERT_TRUE(writeFileAtomically(file, "x"));
    // The system's own folder takes no new file, even from root; a file is no folder.
    for (const QString& folder : {QString("/sys"), file + "/applications"}) {
        SCOPED_TRACE(folder.toStdString());
        try {
            DesktopEntryRegistry(folder, "/opt/vumbel", "icon.svg").registerScheme("quarn");
            ADD_FAILURE() << "registered";
        } catch (const WriteRefusal& refusal) {
            EXPECT_EQ(refusal.failure().kind, WriteFailure::Kind::refused)
                << refusal.failure().reason.toStdString();
            EXPECT_EQ(refusal.path(), folder + "/vumbel.desktop");
        }
    }
}

} // namespace
} // namespace quarn
