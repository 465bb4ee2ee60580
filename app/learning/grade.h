#pragma once

#include "app/models/list.h"
#include "app/models/records/fwd.h"

#include <QList>

#include <vector>

namespace quarn {

/// The questions of one level. In a list of grades, index 0 holds the highest level.
struct Grade {
    /// Its share of all questions of the list, as a whole percentage.
    double value = 0;
    List<V2Question> questions;
};

using Grades = std::vector<Grade>;

namespace GradesContainer {

/// Sets the shares by the largest-remainder method, so that they sum to 100 unless all are empty.
void updateValues(Grades& grades);

} // namespace GradesContainer

namespace ListGrade {

/// The mean level of all questions, from 0 to 100.
double totalPercentage(const Grades& grades);
qsizetype questionsCount(const Grades& grades);
QList<double> percentages(const Grades& grades);

} // namespace ListGrade

} // namespace quarn
