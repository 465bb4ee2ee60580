#pragma once

#include "app/models/list.h"
#include "app/models/records/fwd.h"

#include <QString>

namespace quarn {

/// The education paths of all that was bought, in order.
List<entity::EducationPath> educationPathsOf(const entity::Purchase& purchase);

enum class StepState { done, available, waiting };

/// A step waits while one of the `steps` that it requires, by number, is not done.
StepState stateOf(const entity::EducationPathStep& step,
                  const List<entity::EducationPathStep>& steps);

/// The age, document or hours that a step asks for; empty for the other kinds.
QString subtitleOf(const entity::EducationPathStep& step);

} // namespace quarn
