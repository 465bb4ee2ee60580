/*
 * Finds the training topics that belong to a driving lesson and records new values in them. The
 * definition of the learner's path is looked up first, its steps then yield the topic links, and
 * addToHistory updates a topic in place, so whoever shares that topic sees the new value.
 */
#include "app/screens/homepage/drivingschool_tab/calendar/training_topics.h"

#include "app/models/records/entities.h"
#include "app/screens/homepage/drivingschool_tab/teacher/education_steps.h"

namespace quarn {

Ref<entity::EducationPathDefinition>
getDrivingLessonEducationPathDefinition(const entity::Student& details, const QString& pathId,
                                        DateTime lessonStart) {
    for (const auto& purchase : details.edges.purchases) {
        for (const auto& path : educationPathsOf(*purchase)) {
            const auto& definitions = path->edges.educationPathDefinitions;
            // A path that does not match, or came without its definitions, is passed over, as a
            // later purchase may hold it in full.
            if (path->id != pathId || definitions.isAbsent())
                continue;
            const auto earliest = std::ranges::min_element(
                definitions, {}, [](const auto& definition) { return definition->validFrom; });
            // If even the earliest definition is not valid before the lesson, none is, so the
            // search ends. One that becomes valid at the very moment the lesson starts does not
            // count.
            if (earliest == definitions.end() || (*earliest)->validFrom >= lessonStart)
                return {};
            // A definition without its steps is of no use for the topics, so the search goes on.
            if (!(*earliest)->edges.educationPathSteps.isAbsent())
                return *earliest;
        }
    }
    return {};
}

List<entity::EducationPathStepTrainingCardTopic>
TrainingCardTopicsOfEducationPathDefinition::mappedEducationPath(
    const entity::EducationPathDefinition& definition) {
    List<entity::EducationPathStepTrainingCardTopic> links;
    for (const auto& step : definition.edges.educationPathSteps)
        links.appendAll(step->edges.educationPathStepTrainingCardTopics);
    return links;
}

void addToHistory(entity::TrainingCardTopic& topic,
                  const Ref<entity::TrainingCardTopicStudent>& value) {
    auto& history = topic.edges.trainingCardTopicStudents;
    const auto known =
        std::ranges::find(history, value->id, [](const auto& old) { return old->id; });
    // A corrected value keeps its place in the history; only an unknown id goes to the front.
    if (known != history.end())
        *known = value;
    else
        history.insert(0, value);
}

} // namespace quarn
