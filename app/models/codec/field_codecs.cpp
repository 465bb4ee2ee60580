/*
 * Puts a new record under shared ownership, which ends by calling destroy.
 */
#include "app/models/codec/field_codecs.h"

namespace quarn {

AnyRef shareRecord(void* record, void (*destroy)(void*)) {
    return AnyRef(std::shared_ptr<void>(record, destroy));
}

} // namespace quarn
