/*
 * Decides which drives the list shows: a condition that is not set lets every drive through, and
 * those that are set must all hold.
 */
#include "app/screens/homepage/logbook_tab/list/logbook_filter.h"

namespace quarn {

bool isIncomplete(const V2LogbookEntry& entry) {
    return !entry.signatureStudent || !entry.signatureCompanion;
}

List<V2LogbookEntry> LogbookFilter::apply(const List<V2LogbookEntry>& entries) const {
    List<V2LogbookEntry> shown = entries.where([this](const Ref<V2LogbookEntry>& entry) {
        return (!onlyIncomplete || isIncomplete(*entry)) && (!car || entry->carID == car->id) &&
               (!companion || entry->companionID == companion->id);
    });
    // Stable, so drives with equal dates keep the order they came in.
    std::ranges::stable_sort(shown, std::greater(), &V2LogbookEntry::date);
    return shown;
}

} // namespace quarn
