#include "app/network/table_salvage.h"
#include "core/files.h"
#include "core/paths.h"

#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>

#include <gmock/gmock.h>

namespace quarn {
namespace {

using testing::ElementsAreArray;
using testing::IsEmpty;
using testing::SizeIs;

constexpr int kColumns = 4;

/// A database of notes made by SQLite itself, in the same modes as the offline queue's.
class Notes {
public:
    explicit Notes(const QString& file) : m_name(QUuid::createUuid().toString()) {
        QSqlDatabase database = QSqlDatabase::addDatabase("QSQLITE", m_name);
        database.setDatabaseName(file);
        EXPECT_TRUE(database.open());
        // The log keeps every commit until the file is closed.
        for (const char* statement :
             {"PRAGMA journal_mode = WAL", "PRAGMA wal_autocheckpoint = 0",
              "CREATE TABLE notes (id INTEGER PRIMARY KEY AUTOINCREMENT, name TEXT NOT NULL, "
              "body BLOB, share REAL)"})
            run(statement);
    }

    ~Notes() {
        QSqlDatabase::database(m_name, false).close();
        QSqlDatabase::removeDatabase(m_name);
    }

    /// One commit for all of them.
    void add(const std::vector<QVariantList>& rows) {
        run("BEGIN");
        for (const QVariantList& row : rows)
            run("INSERT INTO notes (name, body, share) VALUES (?, ?, ?)", row);
        run("COMMIT");
    }

    void run(const QString& statement, const QVariantList& values = {}) {
        QSqlQuery query(QSqlDatabase::database(m_name, false));
        query.prepare(statement);
        for (const QVariant& value : values)
            query.addBindValue(value);
        EXPECT_TRUE(query.exec()) << query.lastError().text().toStdString();
    }

    /// What SQLite reads, in the shape of a salvaged row.
    std::vector<SalvagedTable::Row> rows() const {
        std::vector<SalvagedTable::Row> rows;
        QSqlQuery query("SELECT * FROM notes ORDER BY id", QSqlDatabase::database(m_name, false));
        while (query.next()) {
            QVariantList columns = {QVariant()};
            for (int column = 1; column < kColumns; ++column)
                columns.append(query.value(column));
            rows.push_back({query.value(0).toLongLong(), columns});
        }
        return rows;
    }

private:
    QString m_name;
};

/// One line a row. SQLite hands back whole numbers in the type of their column, the salvage
/// every one as a 64-bit one, so they are compared as text.
std::vector<std::string> shown(const std::vector<SalvagedTable::Row>& rows) {
    std::vector<std::string> lines;
    for (const SalvagedTable::Row& row : rows) {
        QStringList columns = {QString::number(row.id)};
        for (const QVariant& column : row.columns)
            columns.append(column.isNull() ? "null" : column.toString().left(40));
        lines.push_back(columns.join(" | ").toStdString());
    }
    return lines;
}

QVariantList note(int number, qsizetype size = 300) {
    return {"note " + QString::number(number) + " ä",
            QByteArray::number(number).leftJustified(size, '.'), number / 4.0};
}

std::vector<QVariantList> notes(int from, int to, qsizetype size = 300) {
    std::vector<QVariantList> rows;
    for (int number = from; number <= to; ++number)
        rows.push_back(note(number, size));
    return rows;
}

/// Copies the database and its log, as a process that ends now would leave them.
void leave(const QString& from, const QString& to) {
    for (const char* suffix : {"", "-wal"}) {
        QFile::remove(to + suffix);
        ASSERT_TRUE(QFile::copy(from + suffix, to + suffix));
    }
}

void cut(const QString& file, qint64 length) {
    QFile damaged(file);
    ASSERT_TRUE(damaged.resize(length));
}

class TableSalvage : public testing::Test {
protected:
    const QString live = applicationSupportPath("live.sqlite");
    const QString left = applicationSupportPath("left.sqlite");

    /// Leaves the database as a process that ended cleanly would, and cuts it in half.
    void leaveHalf(Notes& database) {
        database.run("PRAGMA wal_checkpoint(TRUNCATE)");
        leave(live, left);
        cut(left, QFileInfo(left).size() / 2);
    }

    SalvagedTable salvage() const { return salvageTable(left, "notes", kColumns); }
};

TEST_F(TableSalvage, ReadsEveryRowThatSqliteReadsWithLongAndMissingValues) {
    Notes database(live);
    database.add(notes(1, 200));
    database.add(
        {note(201, 20000), {"empty", QVariant(), -7}, {QString(""), QByteArray(""), 1e300}});
    database.run("DELETE FROM notes WHERE id % 7 = 0");
    database.run("ALTER TABLE notes ADD COLUMN later INTEGER");
    database.run("INSERT INTO notes (name, later) VALUES ('with a later column', -123456789012)");
    database.run("PRAGMA wal_checkpoint(TRUNCATE)");
    leave(live, left);

    std::vector<SalvagedTable::Row> expected = database.rows();
    const SalvagedTable read = salvageTable(left, "notes", kColumns + 1);
    ASSERT_THAT(expected, SizeIs(testing::Gt(150)));
    EXPECT_EQ(read.lost, 0);
    EXPECT_FALSE(read.lostUncounted);
    for (SalvagedTable::Row& row : expected)
        row.columns.append(row.id == 204 ? QVariant(qint64(-123456789012)) : QVariant());
    EXPECT_THAT(shown(read.rows), ElementsAreArray(shown(expected)));
}

TEST_F(TableSalvage, CountsTheRowsOfAPageThatWasCutInHalf) {
    Notes database(live);
    database.add(notes(1, 3));
    leaveHalf(database);

    const SalvagedTable read = salvage();
    EXPECT_THAT(read.rows, IsEmpty());
    EXPECT_EQ(read.lost, 3);
    EXPECT_FALSE(read.lostUncounted);
}

TEST_F(TableSalvage, KeepsTheRowsBeforeTheDamage) {
    Notes database(live);
    database.add(notes(1, 300));
    leaveHalf(database);

    const SalvagedTable read = salvage();
    const std::vector<std::string> all = shown(database.rows());
    ASSERT_THAT(read.rows, SizeIs(testing::AllOf(testing::Gt(50), testing::Lt(250))));
    EXPECT_THAT(shown(read.rows),
                ElementsAreArray(all.begin(), all.begin() + std::ssize(read.rows)));
    EXPECT_TRUE(read.lostUncounted) << "whole pages are gone";
}

TEST_F(TableSalvage, ReadsTheCommitsThatOnlyTheLogHoldsUpToTheLastWholeOne) {
    Notes database(live);
    database.add(notes(1, 20));
    database.add(notes(21, 40));
    leave(live, left);
    const qint64 logged = QFileInfo(left + "-wal").size();
    database.add(notes(41, 60));
    leave(live, left);
    ASSERT_GT(QFileInfo(left + "-wal").size(), logged);
    const std::vector<std::string> all = shown(database.rows());

    // The file itself may not even hold the table yet: it is all in the log.
    cut(left, QFileInfo(left).size() / 2);
    EXPECT_THAT(shown(salvage().rows), ElementsAreArray(all));

    // A frame of the last commit is torn.
    cut(left + "-wal", QFileInfo(left + "-wal").size() - 100);
    const SalvagedTable read = salvage();
    EXPECT_THAT(shown(read.rows), ElementsAreArray(all.begin(), all.begin() + 40));
    EXPECT_EQ(read.lost, 0);
}

TEST_F(TableSalvage, FindsNothingToReadInWhatIsNoDatabase) {
    Notes database(live);
    database.add(notes(1, 3));
    database.run("PRAGMA wal_checkpoint(TRUNCATE)");
    leave(live, left);
    const QByteArray intact = readFile(left).value();

    for (const auto& [bytes, uncounted] : std::vector<std::pair<QByteArray, bool>>{
             {QByteArray(), false},
             {QByteArray(8192, 'x'), true},
             {intact.first(50), true},
             {intact.first(4096), true}, // the schema, but not the table's page
             {intact.first(2048), true}, // half the schema's page, whose rows lie at its end
             {QByteArray(intact).replace(16, 2, QByteArray("\x00\x03", 2)), true},
         }) {
        ASSERT_TRUE(writeFileAtomically(left, bytes));
        const SalvagedTable read = salvage();
        EXPECT_THAT(read.rows, IsEmpty()) << bytes.size();
        EXPECT_EQ(read.lostUncounted, uncounted) << bytes.size();
    }
    ASSERT_TRUE(writeFileAtomically(left, intact));
    EXPECT_THAT(salvageTable(left, "other", kColumns).rows, IsEmpty());
    EXPECT_FALSE(salvageTable(left, "other", kColumns).lostUncounted) << "never made";
}

} // namespace
} // namespace quarn
