/*
 * Saves a PDF through a fake file dialog and opens the result, then checks how the system's dialog
 * is set up from a suggested name.
 */
#include "app/platform/download.h"
#include "app/platform/file_dialogs.h"
#include "core/files.h"
#include "core/paths.h"
#include "tests/support/platform/fake_platform.h"
#include "tests/support/waiting.h"

#include <QFileDialog>
#include <QUrl>

#include <gmock/gmock.h>

namespace quarn {
namespace {

TEST(DownloadAndSavePdf, OpensOnlyWhatWasSaved) {
    test::FakePlatform fake;
    const auto saveAs = [&](std::optional<QString> choice) {
        fake.fileDialogs.choice = std::move(choice);
        test::await(downloadAndSavePdf(fake.platform, "%PDF", "Fahrtenbuch"));
    };
    const QString path = applicationSupportPath("my logbook.pdf");
    const QString link = QUrl::fromLocalFile(path).toString();
    // The choices are a cancelled dialog, a place given as a file link, and a path below that
    // place. The order matters: the third is refused because the second has made its parent a
    // file. Only one of them is written, so one is opened.
    saveAs(std::nullopt);
    saveAs(link);
    EXPECT_THROW(saveAs(path + "/below_a_file.pdf"), WriteRefusal) << "for the caller to tell";

    EXPECT_EQ(fake.fileDialogs.suggestedNames.first(), "Fahrtenbuch.pdf");
    EXPECT_EQ(readFile(path), "%PDF");
    EXPECT_EQ(fake.opener.opened.size(), 1);
}

TEST(SystemFileDialogs, SaveAsTheTypeOfTheSuggestedName) {
    QWidget window;
    const auto dialogs = createSystemFileDialogs(window);
    // The task ends with the dialog, so it is kept here and awaited only after reject().
    const Task<std::optional<QString>> choice = dialogs->chooseFileToSave("Fahrtenbuch.pdf");
    auto* const dialog = window.findChild<QFileDialog*>();
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->nameFilters(), QStringList{"PDF (*.pdf)"});
    EXPECT_EQ(dialog->defaultSuffix(), "pdf");
    dialog->reject();
    EXPECT_EQ(test::await(choice), std::nullopt);
}

} // namespace
} // namespace quarn
