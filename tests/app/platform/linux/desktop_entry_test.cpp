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
    DesktopEntryRegistry(folder, "/a b/\"$x\" 100%\nKey=/vumbel", "icon.svg")
        .registerScheme("quarn");

    const std::string entry = readFile(folder + "/vumbel.desktop").value().toStdString();
    EXPECT_THAT(entry, HasSubstr(R"(Exec="/a b/\\"\\$x\\" 100%%\nKey=/vumbel" %u)"));
    EXPECT_THAT(entry, HasSubstr("\nMimeType=x-scheme-handler/quarn;\n"));
}

} // namespace
} // namespace quarn
