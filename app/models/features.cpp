#include "app/models/features.h"

#include "app/models/records/profile.h"

namespace quarn {

bool MappedFeature::isEnabledFor(const Ref<V2Student>& student) const {
    return restriction != MappedFeatureRestriction::employee && student && student->drivingSchool &&
           student->drivingSchool->features.contains(QLatin1StringView(path));
}

} // namespace quarn
