#pragma once

#include "app/models/records/fwd.h"
#include "ui/theme/icon_data.h"

namespace quarn::AppResourceLocalizationStyle {

/// By the resource's type; for texts and files, by whether its name speaks of videos.
IconData icon(const V2LearningResource& resource);

} // namespace quarn::AppResourceLocalizationStyle
