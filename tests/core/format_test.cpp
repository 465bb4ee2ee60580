/*
 * Checks how dates, sizes, amounts, log lines and file names are read and written, mostly as
 * tables of input and expected text. Times without a zone are expected to follow Central European
 * time, one hour ahead of UTC in winter and two in summer.
 */
#include "core/date_time.h"
#include "core/files.h"
#include "core/format.h"
#include "core/log.h"
#include "core/paths.h"

namespace quarn {
namespace {

TEST(DateTime, ReadsAndWritesIso8601) {
    // A text without an offset is local: midnight on 1 March is 23:00 UTC on 29 February. 02:30 on
    // 31 March 2024 is skipped by the clocks and is read with the winter offset, giving 01:30 UTC.
    // A text with an offset is converted and counts as UTC. Fractions are written with three
    // digits, or six if microseconds need them, and further digits are cut off.
    const struct {
        QString text;
        QString written;
        bool isUtc;
    } cases[] = {
        {"2024-03-01", "2024-02-29T23:00:00.000Z", false},
        {"2024-07-01 08:30", "2024-07-01T06:30:00.000Z", false},
        {"2024-03-31T02:30:00", "2024-03-31T01:30:00.000Z", false},
        {"2024-03-01T09:30:00+01:00", "2024-03-01T08:30:00.000Z", true},
        {"20240301T093000-0130", "2024-03-01T11:00:00.000Z", true},
        {"2024-03-01T08:30:00.123456789Z", "2024-03-01T08:30:00.123456Z", true},
        {"1969-12-31T23:59:59.9995Z", "1969-12-31T23:59:59.999500Z", true},
        {"0001-01-01T00:00:00+01:00", "0000-12-31T23:00:00.000Z", true},
        {"-0044-03-15T00:00:00Z", "-0044-03-15T00:00:00.000Z", true},
        {"+012345-01-01T00:00:00Z", "+012345-01-01T00:00:00.000Z", true},
    };
    for (const auto& [text, written, isUtc] : cases) {
        const auto time = DateTime::tryParse(text);
        // Has to stop the test here, as the lines below dereference the result.
        ASSERT_TRUE(time) << qPrintable(text);
        EXPECT_EQ(time->toIso8601(), written);
        EXPECT_EQ(time->isUtc(), isUtc) << qPrintable(text);
    }
    for (const char* text : {"", "soon", "2024-03", "2024-13-01", "2024-03-01T", "2024-03-01T08:",
                             "2024-03-01T08:30:00.Z", "2024-03-01T08:30Zx", "999999-01-01"})
        EXPECT_FALSE(DateTime::tryParse(text)) << text;
}

TEST(Formats, ReadAsExpected) {
    const auto at = [](const char* text) { return DateTime::tryParse(text)->toVienna(); };
    // The unit is chosen before rounding, so 1048575 bytes stay "1024.00 KB" instead of becoming 1
    // MB. 23:30 UTC on 4 March is already 5 March in Vienna. A range whose ends share the same
    // minute is written as one time.
    const std::pair<QString, QString> cases[] = {
        {formatBytes(0, 2), "0 Bytes"},
        {formatBytes(1023, 2), "1023.00 Bytes"},
        {formatBytes(1536, 0), "2 KB"},
        {formatBytes(1048575, 2), "1024.00 KB"},
        {formatBytes(1048576, 2), "1.00 MB"},
        {formatMoney(12.5), "€ 12,50"},
        {formatMoney(1234567.891), "€ 1 234 567,89"},
        {formatDateToLocalString(at("2025-03-04T23:30Z"), "de"), "5. März 2025"},
        {kGermanDateFormat.format(at("2025-07-04T07:05Z")), "04.07.2025 09:05"},
        {formatTimeRange(at("2025-03-04T09:00:10Z"), at("2025-03-04T09:00:50Z")), "10:00 Uhr"},
        {formatTimeRange(at("2025-03-04T08:30Z"), at("2025-03-04T09:15Z")), "09:30–10:15 Uhr"},
    };
    for (const auto& [actual, expected] : cases)
        EXPECT_EQ(actual, expected);
}

TEST(Formats, RoundDecimalsBeforeTheyDropTheZerosAtTheEnd) {
    // Rounding comes first: 0.999 becomes 1.0 and then "1". Only zeros after the comma go, so 100
    // keeps its own. Halves round away from zero, and -0.04 loses its minus sign along with its
    // digits.
    const struct {
        double number;
        int decimals;
        const char* text;
    } cases[] = {
        {0.999, 1, "1"},    {1.96, 1, "2"},    {1.5, 1, "1,5"},    {12.34, 1, "12,3"},
        {100.04, 1, "100"}, {1.05, 2, "1,05"}, {1.2, 2, "1,2"},    {2.5, 0, "3"},
        {0, 1, "0"},        {-0.04, 1, "0"},   {-1.25, 1, "-1,3"}, {1234.5, 1, "1234,5"},
    };
    for (const auto& [number, decimals, text] : cases)
        EXPECT_EQ(formatDecimal(number, decimals), QString(text)) << number << " to " << decimals;
}

TEST(LogPrinter, PrintsMarkTimeAndMessageAndThenTheStackTrace) {
    QStringList lines;
    const CustomPrettyPrinter printer([&](const QString& line) { lines << line; });
    const QDateTime time(QDate(2025, 3, 5), QTime(14, 3, 7));
    printer.onLog({LogLevel::debug, "Hello", time, {}});
    printer.onLog({LogLevel::error, "Oh", time, "#0 main"});
    // Two events make three lines, since an empty stack trace adds none.
    EXPECT_THAT(lines, testing::ElementsAre("🐛 14:03:07 Hello", "‼️ 14:03:07 Oh", "#0 main"));
}

TEST(OutsideNames, CannotLeaveTheirFolder) {
    // A ".." is fine as long as the resolved path stays inside the asset folder. The names below
    // leave it, are absolute or use foreign separators, and give an empty path.
    EXPECT_EQ(assetPath("assets/help/../.env"), assetDirectory() + "/.env");
    for (const char* name : {"../libapp.so", "assets/../../x", "/etc/passwd", "..\\x", "C:/x", ""})
        EXPECT_EQ(assetPath(name), "") << name;

    // Names are repaired here, not refused: forbidden characters become "_", folders and leading
    // dots go, a device name reserved on Windows gets a "_" in front, and a name with nothing left
    // becomes "download".
    const std::pair<const char*, const char*> names[] = {
        {"Fahrt 1: Übung?.pdf", "Fahrt 1_ Übung_.pdf"},
        {"../..\\.bashrc", "bashrc"},
        {"NUL.pdf", "_NUL.pdf"},
        {"..", "download"},
    };
    for (const auto& [name, safe] : names)
        EXPECT_EQ(safeFileName(name), safe);
}

} // namespace
} // namespace quarn
