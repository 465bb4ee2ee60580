#include "app/platform/heap.h"

#include <malloc.h>

namespace quarn::heap {
namespace {

/// Blocks from this size on get a mapping of their own, which goes back to the system when they
/// are freed. It is glibc's initial value.
constexpr int kLargeBlock = 128 * 1024;

} // namespace

void configure() {
    // Left alone, glibc raises the limit to the largest block freed so far, up to 32 MB, and then
    // keeps up to twice that free at the top of each heap. The parser's buffers for one large
    // answer, 8 to 32 MB each, would so stay in the heap of whichever worker decoded it. Setting
    // the limit also ends that adjustment.
    mallopt(M_MMAP_THRESHOLD, kLargeBlock);
}

void releaseFreePages() {
    // Unlike the trimming that freeing does by itself, this also reaches the free pages below
    // the top of a heap, and the heaps of the worker threads.
    malloc_trim(0);
}

} // namespace quarn::heap
