/*
 * Reads a process's memory and processor time from two files under Linux's /proc, each split into
 * words: one is searched by label, the other by position. A file that is missing or empty ends in
 * a Failure, as when the process has already gone.
 */
#include "bench/process_usage.h"

#include "core/failure.h"
#include "core/files.h"

#include <QStringList>

namespace quarn::bench {
namespace {

constexpr double kTicksPerSecond = 100;

QStringList wordsOf(qint64 processId, const QString& file) {
    const QString path = QString("/proc/%1/%2").arg(processId).arg(file);
    const QByteArray text = readFile(path).value_or("");
    if (text.isEmpty())
        throw Failure("Could not read " + path);
    // simplified() turns line breaks and runs of spaces into single spaces, so no word is empty.
    return QString::fromUtf8(text).simplified().split(' ');
}

} // namespace

ProcessUsage ProcessUsage::of(qint64 processId) {
    const QStringList memory = wordsOf(processId, "smaps_rollup");
    const auto megabytes = [&](const QString& label) {
        // The number follows its label and is in kB: "Pss: 2048 kB" gives 2.
        return memory.at(memory.indexOf(label) + 1).toDouble() / 1024;
    };
    const QStringList status = wordsOf(processId, "stat");
    // Counted from 0. The positions hold for a program whose name contains no space.
    const double userTicks = status.at(13).toDouble();
    const double systemTicks = status.at(14).toDouble();
    return {.proportionalMemory = megabytes("Pss:"),
            .residentMemory = megabytes("Rss:"),
            .privateMemory = megabytes("Private_Clean:") + megabytes("Private_Dirty:"),
            .processorSeconds = (userTicks + systemTicks) / kTicksPerSecond};
}

} // namespace quarn::bench
