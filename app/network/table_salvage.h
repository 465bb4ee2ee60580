#pragma once

#include <QString>
#include <QVariantList>

#include <optional>
#include <utility>
#include <vector>

namespace quarn {

/// What could still be read of one table of a damaged SQLite file.
struct SalvagedTable {
    struct Row {
        qint64 id = 0;
        /// In the table's order. A column that stands for the row id is stored as null, and a
        /// row written before later columns were added lacks those: both read as null here.
        QVariantList columns;
    };

    /// The rows that could be read whole, in the order of the table's pages, which is that of
    /// their ids.
    std::vector<Row> rows;
    /// Rows that the file still counts but whose content is gone.
    int lost = 0;
    /// Whether parts of the table could not be reached at all, so that more rows may be gone than
    /// `lost` says.
    bool lostUncounted = false;
    /// The numbers that a program may keep in the file's header (`PRAGMA application_id` and
    /// `PRAGMA user_version`), as its newest commit left them; none where the header is gone.
    std::optional<std::pair<quint32, quint32>> applicationIdAndVersion;
};

/// Reads the table's rows from the file's pages, and from those of its write-ahead log
/// ("<file>-wal") up to the last whole commit, passing over whatever no longer makes sense. It
/// trusts nothing in the file, since SQLite itself refuses to read it. `columns` is the number of
/// columns that a row must have.
SalvagedTable salvageTable(const QString& file, const QString& table, int columns);
/// The same over the bytes of the file and of its log.
SalvagedTable salvageTable(QByteArray file, QByteArray wal, const QString& table, int columns);

} // namespace quarn
