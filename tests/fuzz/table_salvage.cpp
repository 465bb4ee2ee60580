#include "app/network/table_salvage.h"

#include "tests/fuzz/fuzzer.h"

namespace {

void check(const quarn::SalvagedTable& read, int columns) {
    quarn::require(read.lost >= 0, "a count of lost rows is never negative");
    for (const quarn::SalvagedTable::Row& row : read.rows)
        quarn::require(row.columns.size() == columns, "every row has the columns asked for");
}

} // namespace

// The input is read as a database file, and once more as the log of a file that holds only its
// first page.
void quarn::fuzz(const QByteArray& input) {
    constexpr int columns = 10;
    check(salvageTable(input, {}, "writes", columns), columns);
    check(salvageTable(input.first(std::min<qsizetype>(input.size(), 4096)), input, "writes",
                       columns),
          columns);
}
