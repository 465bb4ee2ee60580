/*
 * Finds the RssAnon line of Linux's process status and converts its kB to MB; an unreadable file
 * counts as empty and so ends in the same failure as a missing line.
 */
#include "tests/support/process_memory.h"

#include "core/failure.h"
#include "core/files.h"

namespace quarn::test {

double anonymousMemory() {
    const QByteArray status = readFile("/proc/self/status").value_or("");
    for (const QByteArray& line : status.split('\n')) {
        // From "RssAnon:   2048 kB" the label's eight characters are cut, and 2048 / 1024 gives 2.
        if (line.startsWith("RssAnon:"))
            return line.mid(8).trimmed().split(' ').value(0).toDouble() / 1024;
    }
    throw Failure("/proc/self/status tells no RssAnon");
}

} // namespace quarn::test
