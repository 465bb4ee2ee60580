#pragma once

#include <QString>

namespace quarn::bench {

/// What a process uses at this moment, as Linux counts it.
struct ProcessUsage {
    /// In MB. A page that several processes map counts in equal parts for each.
    double proportionalMemory = 0;
    /// In MB. Shared pages count in full, so this does not depend on what else runs.
    double residentMemory = 0;
    /// In MB: the pages that no other process maps. A library's pages count only while no other
    /// program uses them.
    double privateMemory = 0;
    /// Of all threads since the start.
    double processorSeconds = 0;

    static ProcessUsage of(qint64 processId);
};

} // namespace quarn::bench
