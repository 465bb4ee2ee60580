/*
 * Offers links and files to a FakeOpener and checks both its answers and its record of what was
 * opened.
 */
#include "app/platform/opener.h"
#include "core/files.h"
#include "core/paths.h"
#include "tests/support/platform/fake_devices.h"

#include <QUrl>

#include <gtest/gtest.h>

namespace quarn::test {
namespace {

TEST(Opener, OpensOnlyWebMailAndPhoneLinks) {
    const QStringList allowed{"https://example.org/a?b=1", "http://example.org",
                              "mailto:a@example.org", "tel:+431234"};
    // The scheme alone does not decide: http:notepad.exe has an allowed one but names no host. The
    // last link has no scheme at all.
    const QStringList refused{"",
                              "file:///C:/Windows/notepad.exe",
                              "C:\\Windows\\notepad.exe",
                              "\\\\host\\share",
                              "javascript:alert(1)",
                              "quarn://question/1",
                              "http:notepad.exe",
                              "example.org"};
    FakeOpener opener;
    for (const QString& link : allowed + refused)
        EXPECT_EQ(opener.openLink(link), allowed.contains(link)) << qPrintable(link);
    // Equality of the lists shows that the allowed links arrive unchanged, once each and in order.
    EXPECT_EQ(opener.opened, allowed);
}

TEST(Opener, OpensOnlyFilesThatExist) {
    const QString path = applicationSupportPath("logbook.pdf");
    FakeOpener opener;
    // The file does not exist yet, and the refused try must leave nothing in the record.
    EXPECT_FALSE(opener.openFile(path));
    ASSERT_TRUE(writeFileAtomically(path, "%PDF"));
    EXPECT_TRUE(opener.openFile(path));
    EXPECT_EQ(opener.opened, QStringList{QUrl::fromLocalFile(path).toString()});
}

} // namespace
} // namespace quarn::test
