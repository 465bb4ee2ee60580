/*
 * Shows Qt's file dialogs without blocking and delivers the choice as a task. Both methods of
 * `SystemFileDialogs` only set a dialog up; `choiceIn` then opens it, completes the task when it
 * closes and disposes of it. The window passed in is the parent of each dialog and must outlive
 * the `FileDialogs` object.
 */
#include "app/platform/file_dialogs.h"

#include "core/files.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QStandardPaths>

namespace quarn {
namespace {

// Takes over `dialog`, which the caller must not use afterwards.
Task<std::optional<QString>> choiceIn(QFileDialog* dialog) {
    const Completer<std::optional<QString>> choice;
    QObject::connect(dialog, &QDialog::finished, dialog, [dialog, choice](int result) {
        // `value(0)` gives an empty string for an empty list, which counts as no choice, just like
        // a cancelled dialog.
        const QString path = dialog->selectedFiles().value(0);
        const bool isChosen = result == QDialog::Accepted && !path.isEmpty();
        choice.complete(isChosen ? std::optional(path) : std::nullopt);
        // Deferred, because the dialog is still emitting the signal that runs this.
        dialog->deleteLater();
    });
    dialog->open();
    return choice.task();
}

class SystemFileDialogs : public FileDialogs {
public:
    explicit SystemFileDialogs(QWidget& window) : m_window(window) {}

    Task<std::optional<QString>> chooseFileToOpen(QString title, QStringList patterns) override {
        // Joined by spaces, the patterns form one filter: "*.png" and "*.jpg" are offered together
        // as "*.png *.jpg".
        auto* dialog = new QFileDialog(&m_window, title, {}, patterns.join(u' '));
        dialog->setFileMode(QFileDialog::ExistingFile);
        return choiceIn(dialog);
    }

    Task<std::optional<QString>> chooseFileToSave(QString fileName) override {
        // The suggestion may come from outside, so the cleaned name is used from here on, for the
        // suffix too.
        const QString name = safeFileName(fileName);
        auto* dialog = new QFileDialog(
            &m_window, {}, QStandardPaths::writableLocation(QStandardPaths::DownloadLocation));
        dialog->setAcceptMode(QFileDialog::AcceptSave);
        // Offers the type of the suggestion, such as "PDF (*.pdf)", so that it keeps its kind.
        if (const QString suffix = QFileInfo(name).suffix(); !suffix.isEmpty()) {
            dialog->setNameFilter(QString("%1 (*.%2)").arg(suffix.toUpper(), suffix));
            // A name typed without an ending gets this one: "letter" becomes "letter.pdf".
            dialog->setDefaultSuffix(suffix);
        }
        dialog->selectFile(name);
        return choiceIn(dialog);
    }

private:
    QWidget& m_window;
};

} // namespace

std::unique_ptr<FileDialogs> createSystemFileDialogs(QWidget& window) {
    return std::make_unique<SystemFileDialogs>(window);
}

} // namespace quarn
