#pragma once

#include "app/models/ordered_map.h"
#include "app/models/records/fwd.h"
#include "ui/theme/icon_data.h"

#include <functional>

namespace quarn {

/// How the app presents an exam model, of which the backend knows only the abbreviation.
struct ExamModelAdditionalInfo {
    IconData icon;
    /// Translates at each call, so that it follows a change of language.
    std::function<QString()> description;
};

/// The known exam models and licence classes by their exact code: `examModelInfo().find("B")`.
const OrderedMap<QString, ExamModelAdditionalInfo>& examModelInfo();

namespace ExamModelInfoExtension {

/// Goes by the first abbreviation, whatever its language. An unknown code is shown as it is.
ExamModelAdditionalInfo additionalInfo(const V2ExamModel& examModel);

} // namespace ExamModelInfoExtension

} // namespace quarn
