#pragma once

#include "core/task.h"

#include <QStringList>

class QWidget;

namespace quarn {

/// The system's dialogs for choosing a file. Each yields a path, or nothing if it was cancelled.
class FileDialogs {
public:
    virtual ~FileDialogs() = default;

    /// Offers the files whose names match one of `patterns`, such as "*.png".
    virtual Task<std::optional<QString>> chooseFileToOpen(QString title, QStringList patterns) = 0;
    /// `fileName` is a suggestion, and may come from outside. The caller writes the file.
    virtual Task<std::optional<QString>> chooseFileToSave(QString fileName) = 0;
};

std::unique_ptr<FileDialogs> createSystemFileDialogs(QWidget& window);

} // namespace quarn
