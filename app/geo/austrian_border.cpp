/*
 * Parses the border polygon through runOnWorker and answers containment queries from the one
 * Region kept here. Callers of load share a task, isPointInAustria awaits it before asking, and
 * the synchronous calls go through loaded, which throws while there is no region.
 */
#include "app/geo/austrian_border.h"

#include "app/geo/gzip_asset.h"
#include "core/failure.h"
#include "core/log.h"

namespace quarn::AustrianBorder {
namespace {

std::optional<Region> austria;
std::optional<Task<>> loading;

Task<> loadBorderData() {
    try {
        austria = co_await runOnWorker(
            [] { return Region::parse(readGzipAsset("assets/austria.poly.gz")); });
        logDebug("Austrian border data loaded & indexed successfully.");
    } catch (const std::exception& failure) {
        logError("Failed to load Austrian border data", failure);
        throw;
    }
}

const Region& loaded() {
    if (!austria)
        throw Failure("AustrianBorder.contains() called before load() completed.");
    return *austria;
}

} // namespace

Task<> load() {
    // A finished task without a region means that the last try failed, so a new one replaces it; a
    // pending one is shared.
    if (!loading || (!austria && !loading->isPending()))
        loading = loadBorderData();
    return *loading;
}

Task<bool> isPointInAustria(LatLng point) {
    co_await load();
    co_return contains(point);
}

bool contains(LatLng point) {
    return loaded().contains(point);
}

const std::vector<Ring>& outerRings() {
    return loaded().outerRings();
}

} // namespace quarn::AustrianBorder
