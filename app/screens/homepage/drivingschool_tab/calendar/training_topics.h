#pragma once

#include "app/models/list.h"
#include "app/models/records/fwd.h"
#include "core/date_time.h"

namespace quarn {

/// The version of a learner's education path that a lesson follows: the earliest that was valid
/// before the lesson began. Null if there is none.
Ref<entity::EducationPathDefinition>
getDrivingLessonEducationPathDefinition(const entity::Student& details, const QString& pathId,
                                        DateTime lessonStart);

namespace TrainingCardTopicsOfEducationPathDefinition {
/// The training-card topics of all steps, in order.
List<entity::EducationPathStepTrainingCardTopic>
mappedEducationPath(const entity::EducationPathDefinition& definition);
} // namespace TrainingCardTopicsOfEducationPathDefinition

/// Puts `value` in the place of the one with its id, else first, where the current value stands.
void addToHistory(entity::TrainingCardTopic& topic,
                  const Ref<entity::TrainingCardTopicStudent>& value);

} // namespace quarn
