#include "app/platform/heap.h"

#include <malloc.h>

namespace quarn::heap {

void configure() {
    // The Windows heap already gives large blocks their own memory and decommits what it frees.
}

void releaseFreePages() {
    _heapmin();
}

} // namespace quarn::heap
