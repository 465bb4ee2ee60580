#pragma once

#include "tools/stand_in/sample/question_bank.h"

#include <QByteArray>

namespace quarn::stand_in {

/// The sample learner's data as the backend sends it, for benchmarks and for tests that need no
/// server. Its dates are relative to the `Clock`'s today.
struct SampleBytes {
    /// GET v2/student
    QByteArray student;
    /// GET v2/student/question/catalogs
    QByteArray catalogs;
    /// GET v2/student/question/progress
    QByteArray progress;
};

SampleBytes sampleBytes(SampleSize size);

} // namespace quarn::stand_in
