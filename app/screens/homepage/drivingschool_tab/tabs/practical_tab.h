#pragma once

#include "app/models/records/fwd.h"
#include "app/models/ref.h"
#include "ui/tree/component.h"

namespace quarn {

struct CardTheme;

/// The training card: what the instructors have rated, section by section.
struct StudentPracticalTab {
    Element build(Context& context) const;
};

/// The average of all ratings.
struct PracticalFeedbackGradeCard {
    Ref<V2StudentEducation> education;

    Element build(Context& context) const;
};

/// The colour of the school's lowest level up to one star, and of its highest from four.
QColor ratingColor(const V2LearningAlgorithm& algorithm, double rating, const CardTheme& theme);

} // namespace quarn
