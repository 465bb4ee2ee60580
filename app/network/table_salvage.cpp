/*
 * Reads the rows of one table straight from the bytes of a SQLite database and its write-ahead
 * log, so that a damaged file still yields what is sound in it. `Pages` lays the committed pages
 * of the log over those of the file. `Walk` then runs twice: from page 1 through the schema to
 * find the table's root page, and from there through the table itself, where `decodeRecord` turns
 * each payload into columns. Damage does not stop the walk: it is counted in `lost` where the
 * number of rows is known, and flagged in `lostUncounted` where it is not.
 */
#include "app/network/table_salvage.h"

#include "core/files.h"

#include <QByteArrayView>
#include <QtEndian>

#include <bit>
#include <map>
#include <set>

// The layout of the file, its pages and its log is SQLite's documented file format.
namespace quarn {
namespace {

constexpr QByteArrayView kMagic("SQLite format 3\0", 16);
constexpr qsizetype kFileHeader = 100;
constexpr qsizetype kWalHeader = 32;
constexpr qsizetype kFrameHeader = 24;
// Compared without its lowest bit, which tells the byte order of the words that the log's sums are
// made of.
constexpr quint32 kWalMagic = 0x377f0682;
constexpr char kInteriorTable = 0x05;
constexpr char kLeafTable = 0x0d;
/// A table of 64 MB is four levels deep; anything deeper is a cycle in a damaged file.
constexpr int kDeepest = 16;
// They are type, name, tbl_name, rootpage and sql; `salvageTable` looks at the first, second and
// fourth.
constexpr int kSchemaColumns = 5;

// Does not check the range: callers make sure that `at + width` lies within the bytes. A width
// above 4 would push the first bytes out of the result.
quint32 bigEndian(QByteArrayView bytes, qsizetype at, int width) {
    quint32 value = 0;
    for (int index = 0; index < width; ++index)
        value = (value << 8) | quint8(bytes[at + index]);
    return value;
}

/// Reads a variable-length integer at `at` and moves past it; nothing if the bytes end first.
std::optional<qint64> varint(QByteArrayView bytes, qsizetype& at) {
    quint64 value = 0;
    // Each byte gives seven bits, and its top bit says that another follows; a ninth byte gives
    // all eight. The bytes 0x81 0x00 make 1 * 128 + 0 = 128.
    for (int index = 0; index < 9; ++index) {
        if (at >= bytes.size())
            return std::nullopt;
        const auto byte = quint8(bytes[at++]);
        if (index == 8)
            return qint64((value << 8) | byte);
        value = (value << 7) | (byte & 0x7f);
        if (byte < 0x80)
            return qint64(value);
    }
    return std::nullopt;
}

bool isPageSize(quint32 size) {
    // A power of two shares no bit with the number before it: 4096 & 4095 is 0, while 4100 & 4099
    // is 4096.
    return size >= 512 && size <= 65536 && (size & (size - 1)) == 0;
}

/// The pages of a database file, as its log has last changed them.
class Pages {
public:
    Pages(QByteArray file, QByteArray wal) : m_file(std::move(file)), m_wal(std::move(wal)) {
        if (m_file.size() >= kFileHeader && QByteArrayView(m_file).first(16) == kMagic) {
            const quint32 size = bigEndian(m_file, 16, 2);
            // The two bytes cannot hold 65536, so the format writes 1 for it.
            m_size = size == 1 ? 65536 : size;
            // Byte 20 holds how many bytes at the end of each page are reserved and carry no table
            // data.
            m_usable = m_size - quint8(m_file[20]);
        }
        // Comes after the file's header, whose page size the log has to match. If the file gave
        // none, the log supplies it.
        readWal();
        // SQLite allows no less than 480 usable bytes. The bound also keeps the size arithmetic in
        // `readRow` positive.
        if (!isPageSize(m_size) || m_usable < 480)
            m_size = m_usable = 0;
    }

    bool isReadable() const { return m_size > 0; }
    qsizetype usable() const { return m_usable; }

    /// Shorter than a page where the file ends within it; empty beyond its end.
    QByteArrayView page(quint32 number) const {
        // The log's copy goes before the file's. Its slice is always a whole page, since `readWal`
        // takes no cut-off frame.
        if (const auto logged = m_logged.find(number); logged != m_logged.end())
            return QByteArrayView(m_wal).sliced(logged->second, m_size);
        // Pages count from 1, so with 4096 bytes each, page 3 starts at 8192. Number 0 wraps
        // around here and is caught by the next check before the offset is used.
        const qsizetype start = qsizetype(number - 1) * m_size;
        if (number == 0 || start >= m_file.size())
            return {};
        return QByteArrayView(m_file).sliced(start, std::min(m_size, m_file.size() - start));
    }

private:
    /// Takes the frames of every commit whose frames all carry the log's salt and a sound sum.
    void readWal() {
        const QByteArrayView wal(m_wal);
        if (wal.size() < kWalHeader || (bigEndian(wal, 0, 4) & ~1U) != kWalMagic)
            return;
        const bool bigEndianSums = bigEndian(wal, 0, 4) & 1U;
        const quint32 size = bigEndian(wal, 8, 4);
        if (!isPageSize(size) || (m_size != 0 && m_size != size))
            return;
        if (m_size == 0) {
            m_size = size;
            m_usable = size; // until page 1 is found in the log
        }
        // One running sum covers the header and all frames in turn, so a frame can be checked only
        // if everything before it was sound. Starting from 0 and 0, the words 1 and 2 give 1 and
        // 3; the words 3 and 4 then give 1 + 3 + 3 = 7 and 3 + 4 + 7 = 14.
        quint32 sums[2] = {0, 0};
        const auto add = [&](qsizetype at, qsizetype length) {
            for (qsizetype word = at; word < at + length; word += 8) {
                const auto read = [&](qsizetype start) {
                    const quint32 value = bigEndian(wal, start, 4);
                    return bigEndianSums ? value : qbswap(value);
                };
                sums[0] += read(word) + sums[1];
                sums[1] += read(word + 4) + sums[0];
            }
        };
        add(0, 24);
        if (sums[0] != bigEndian(wal, 24, 4) || sums[1] != bigEndian(wal, 28, 4))
            return;
        std::map<quint32, qsizetype> uncommitted;
        for (qsizetype frame = kWalHeader; frame + kFrameHeader + size <= wal.size();
             frame += kFrameHeader + size) {
            // SQLite restarts a log by writing over its beginning. Frames left from the round
            // before carry another salt and end the log here.
            if (wal.sliced(frame + 8, 8) != wal.sliced(16, 8))
                break;
            // Just the page number and the commit field of the frame's header enter the sum; the
            // salt and the sum itself do not.
            add(frame, 8);
            add(frame + kFrameHeader, size);
            if (sums[0] != bigEndian(wal, frame + 16, 4) ||
                sums[1] != bigEndian(wal, frame + 20, 4))
                break;
            // A page written twice in one transaction keeps its later copy.
            uncommitted[bigEndian(wal, frame, 4)] = frame + kFrameHeader;
            // A field other than 0 marks the last frame of a commit. Pages of a transaction that
            // never got that far stay in `uncommitted` and are dropped.
            if (bigEndian(wal, frame + 4, 4) != 0) {
                for (const auto& [number, at] : uncommitted)
                    m_logged[number] = at;
                uncommitted.clear();
            }
        }
        // Page 1 in the log is newer than the file's header, so its count of reserved bytes wins.
        if (const auto first = m_logged.find(1);
            first != m_logged.end() && wal.sliced(first->second, 16) == kMagic)
            m_usable = m_size - quint8(wal[first->second + 20]);
    }

    QByteArray m_file;
    QByteArray m_wal;
    qsizetype m_size = 0;
    qsizetype m_usable = 0;
    /// Page number to the offset of its newest committed copy in the log.
    std::map<quint32, qsizetype> m_logged;
};

std::optional<QVariant> value(QByteArrayView bytes, qint64 type) {
    if (type == 0)
        return QVariant();
    // The types 8 and 9 are the numbers 0 and 1 themselves and take no bytes in the body.
    if (type == 8 || type == 9)
        return QVariant(qint64(type - 8));
    if (type >= 1 && type <= 6) {
        constexpr int widths[] = {1, 2, 3, 4, 6, 8};
        const int width = widths[type - 1];
        if (bytes.size() != width)
            return std::nullopt;
        // Sign-extend from the first byte.
        quint64 raw = qint8(bytes[0]) < 0 ? ~quint64(0) : 0;
        // The single byte 0xFE starts from all ones and ends as -2; 0x7E starts from 0 and ends as
        // 126.
        for (const char byte : bytes)
            raw = (raw << 8) | quint8(byte);
        return QVariant(qint64(raw));
    }
    if (type == 7) {
        if (bytes.size() != 8)
            return std::nullopt;
        quint64 raw = 0;
        for (const char byte : bytes)
            raw = (raw << 8) | quint8(byte);
        return QVariant(std::bit_cast<double>(raw));
    }
    // Even types are blobs and odd ones texts, so an empty text (13) stays distinct from an empty
    // blob (12).
    if (type >= 12)
        return type % 2 == 0 ? QVariant(bytes.toByteArray()) : QVariant(QString::fromUtf8(bytes));
    return std::nullopt;
}

qsizetype valueLength(qint64 type) {
    constexpr qsizetype fixed[] = {0, 1, 2, 3, 4, 6, 8, 8, 0, 0, 0, 0};
    // Type 19 is a text of (19 - 12) / 2 = 3 bytes. The type must not be negative, as it serves as
    // an index; `decodeRecord` sees to that.
    return type < 12 ? fixed[type] : (type - 12) / 2;
}

/// The columns of a record, or nothing if it does not hold at most `columns` sound values.
std::optional<QVariantList> decodeRecord(QByteArrayView record, int columns) {
    qsizetype at = 0;
    const auto headerLength = varint(record, at);
    // The length counts its own bytes too, so it can be no smaller than what has just been read.
    if (!headerLength || *headerLength < at || *headerLength > record.size())
        return std::nullopt;
    std::vector<qint64> types;
    while (at < *headerLength) {
        const auto type = varint(record, at);
        if (!type || *type < 0 || *type == 10 || *type == 11 || std::ssize(types) == columns)
            return std::nullopt;
        types.push_back(*type);
    }
    QVariantList values;
    qsizetype body = *headerLength;
    for (const qint64 type : types) {
        const qsizetype length = valueLength(type);
        // Compared by subtraction, because adding a huge length from a damaged header to `body`
        // could overflow.
        if (length > record.size() - body)
            return std::nullopt;
        const auto column = value(record.sliced(body, length), type);
        if (!column)
            return std::nullopt;
        values.append(*column);
        body += length;
    }
    // SQLite does not rewrite old rows when a column is added to a table, so a record may be
    // short. Filling it up lets callers index all `columns` entries.
    while (values.size() < columns)
        values.append(QVariant());
    return values;
}

// Gathers the rows of one table tree, depth first and so in the order of their ids. An object
// serves for one call of `from`, which moves the result out and leaves the visited pages marked.
class Walk {
public:
    Walk(const Pages& pages, int columns) : m_pages(pages), m_columns(columns) {}

    SalvagedTable from(quint32 root) {
        visit(root, 0);
        return std::move(m_result);
    }

private:
    void visit(quint32 number, int depth) {
        const QByteArrayView page = m_pages.page(number);
        const qsizetype header = number == 1 ? kFileHeader : 0;
        // A page met twice would yield its rows twice or never end. How many rows hang below a
        // page given up here cannot be told.
        if (depth > kDeepest || !m_seen.insert(number).second || page.size() < header + 12) {
            m_result.lostUncounted = true;
            return;
        }
        const char type = page[header];
        const qsizetype cells = bigEndian(page, header + 3, 2);
        const qsizetype pointers = header + (type == kInteriorTable ? 12 : 8);
        if ((type != kInteriorTable && type != kLeafTable) ||
            pointers + 2 * cells > m_pages.usable()) {
            m_result.lostUncounted = true;
            return;
        }
        for (qsizetype cell = 0; cell < cells; ++cell) {
            const qsizetype pointer = pointers + 2 * cell;
            // The page may be cut off where the file ends. If a leaf counts 50 cells and the
            // pointer of cell 30 lies beyond the end, 50 - 30 = 20 rows are lost.
            if (pointer + 2 > page.size()) {
                // A leaf's header still counts the rows whose pointers are gone.
                if (type == kLeafTable)
                    m_result.lost += int(cells - cell);
                else
                    m_result.lostUncounted = true;
                break;
            }
            const qsizetype at = bigEndian(page, pointer, 2);
            if (type == kLeafTable) {
                if (!readRow(page, at))
                    ++m_result.lost;
            } else if (at + 4 <= page.size()) {
                // An interior cell starts with the number of the child page; the key behind it is
                // not needed to visit everything.
                visit(bigEndian(page, at, 4), depth + 1);
            } else {
                m_result.lostUncounted = true;
            }
        }
        // The rightmost child stands in the page's header and not in a cell, so it is visited even
        // if the loop broke off.
        if (type == kInteriorTable)
            visit(bigEndian(page, header + 8, 4), depth + 1);
    }

    bool readRow(QByteArrayView page, qsizetype at) {
        const auto size = varint(page, at);
        const auto id = varint(page, at);
        if (!size || !id || *size < 0)
            return false;
        const qsizetype usable = m_pages.usable();
        const qsizetype largestLocal = usable - 35;
        qsizetype local = *size;
        // A larger payload keeps a part in the leaf, chosen so that the rest fills whole overflow
        // pages if possible. With 4096 usable bytes, `least` is 489, and a payload of 5000 has a
        // spread of 489 + 4511 % 4092 = 908. That is below 4061, so 908 bytes stay and 4092 fill
        // one overflow page.
        if (*size > largestLocal) {
            const qsizetype least = (usable - 12) * 32 / 255 - 23;
            const qsizetype spread = least + (*size - least) % (usable - 4);
            local = spread <= largestLocal ? spread : least;
        }
        const bool overflows = local < *size;
        // Four more bytes follow the local part of an overflowing row: the number of its first
        // overflow page.
        if (at + local + (overflows ? 4 : 0) > page.size())
            return false;
        QByteArray payload = page.sliced(at, local).toByteArray();
        if (overflows && !readOverflow(bigEndian(page, at + local, 4), *size, payload))
            return false;
        const auto columns = decodeRecord(payload, m_columns);
        if (!columns)
            return false;
        m_result.rows.push_back({.id = *id, .columns = *columns});
        return true;
    }

    bool readOverflow(quint32 next, qsizetype size, QByteArray& payload) {
        std::set<quint32> seen;
        while (payload.size() < size) {
            const QByteArrayView page = m_pages.page(next);
            const qsizetype part = std::min(m_pages.usable() - 4, size - payload.size());
            // The chain must not end, loop or meet a short page before the payload is complete. A
            // row with a gap is given up as a whole.
            if (next == 0 || !seen.insert(next).second || page.size() < 4 + part)
                return false;
            payload.append(page.sliced(4, part));
            next = bigEndian(page, 0, 4);
        }
        return true;
    }

    const Pages& m_pages;
    const int m_columns;
    std::set<quint32> m_seen;
    SalvagedTable m_result;
};

} // namespace

SalvagedTable salvageTable(const QString& file, const QString& table, int columns) {
    // A file that cannot be read counts as empty, so a database without a log needs no case of its
    // own.
    return salvageTable(readFile(file).value_or(QByteArray()),
                        readFile(file + "-wal").value_or(QByteArray()), table, columns);
}

SalvagedTable salvageTable(QByteArray file, QByteArray wal, const QString& table, int columns) {
    // SQLite takes a file without a byte for an empty database.
    if (file.isEmpty() && wal.isEmpty())
        return {};
    const Pages pages(std::move(file), std::move(wal));
    if (!pages.isReadable())
        return {.lostUncounted = true};
    // The schema is a table like any other, with its root always on page 1.
    const SalvagedTable schema = Walk(pages, kSchemaColumns).from(1);
    SalvagedTable read;
    // Unless the schema is damaged, a table that it does not name was never made.
    read.lostUncounted = schema.lost > 0 || schema.lostUncounted;
    for (const SalvagedTable::Row& entry : schema.rows) {
        // A root page that is not an integer gives nowhere to start, so such an entry is passed
        // over.
        if (entry.columns[0] == "table" && entry.columns[1] == table &&
            entry.columns[3].typeId() == QMetaType::LongLong) {
            // Replaces the provisional verdict above: once the root is found, damage elsewhere in
            // the schema no longer counts against this table.
            read = Walk(pages, columns).from(quint32(entry.columns[3].toLongLong()));
            break;
        }
    }
    // Taken through `page`, so that a header which so far stands only in the log is found as well.
    if (const QByteArrayView first = pages.page(1);
        first.size() >= kFileHeader && first.first(16) == kMagic)
        read.applicationIdAndVersion = {bigEndian(first, 68, 4), bigEndian(first, 60, 4)};
    return read;
}

} // namespace quarn
