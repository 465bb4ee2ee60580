/*
 * Keeps planned faults in the order of their adding and gives each request the first that matches
 * and has strikes left.
 */
#include "tools/stand_in/http/fault.h"

namespace quarn::stand_in {

void FaultPlan::add(const QString& pattern, Fault fault) {
    m_entries.push_back({Pattern(pattern), std::move(fault)});
}

Fault FaultPlan::take(const Request& request) {
    for (auto& [pattern, fault] : m_entries) {
        // Used-up entries stay in the list and are passed over.
        if (fault.times > 0 && pattern.match(request)) {
            --fault.times;
            return fault;
        }
    }
    return {};
}

} // namespace quarn::stand_in
