#pragma once

#include <QByteArray>

#include <cstdio>
#include <cstdlib>

// Included by exactly one file of each fuzzer, which defines `fuzz`.

namespace quarn {

/// Hands one input to the code under test. It may not crash, hang, leak or throw.
void fuzz(const QByteArray& input);

/// Ends the run, so that libFuzzer keeps the input, unless `promise` was kept.
inline void require(bool isKept, const char* promise) {
    if (isKept)
        return;
    std::fprintf(stderr, "Broken: %s\n", promise);
    std::abort();
}

} // namespace quarn

extern "C" int LLVMFuzzerTestOneInput(const char* data, size_t size) {
    quarn::fuzz(QByteArray(data, qsizetype(size)));
    return 0;
}
