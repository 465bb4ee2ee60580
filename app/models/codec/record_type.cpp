/*
 * Looks a name up by binary search, first among the entity records and then among the transfer
 * records, so an entity wins a shared name.
 */
#include "app/models/codec/record_type.h"

#include <algorithm>

namespace quarn {

const RecordType* findRecordType(std::string_view name) {
    for (const auto registry : {schemaTypes(), modelTypes()}) {
        const auto found = std::ranges::lower_bound(registry, name, {}, &RecordType::name);
        if (found != registry.end() && (*found)->name == name)
            return *found;
    }
    return nullptr;
}

} // namespace quarn
