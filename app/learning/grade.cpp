/*
 * Turns the sizes of the grades' question lists into whole percentages and a mean level.
 * percentages only reads the stored shares, so updateValues has to run after the lists change.
 */
#include "app/learning/grade.h"

#include <numeric>

namespace quarn {

void GradesContainer::updateValues(Grades& grades) {
    const qsizetype total = ListGrade::questionsCount(grades);
    std::vector<Grade*> byRemainder;
    qsizetype missing = total == 0 ? 0 : 100;
    for (Grade& grade : grades) {
        const qsizetype whole = total == 0 ? 0 : grade.questions.size() * 100 / total;
        grade.value = static_cast<double>(whole);
        missing -= whole;
        byRemainder.push_back(&grade);
    }
    // Also leaves when there are no questions, before the remainders below would divide by zero.
    if (missing == 0)
        return;
    // Three grades of one question each get 33, and 1 is missing. The remainders are equal, so the
    // first grade, the highest level, becomes 34.
    std::ranges::stable_sort(byRemainder, std::greater(), [total](const Grade* grade) {
        return grade->questions.size() * 100 % total;
    });
    for (qsizetype i = 0; i < missing; ++i)
        ++byRemainder[i]->value;
}

double ListGrade::totalPercentage(const Grades& grades) {
    const qsizetype top = std::ssize(grades) - 1;
    const qsizetype total = questionsCount(grades);
    if (top < 1 || total == 0)
        return 0;
    // The first grade counts `top` levels per question, the last 0. Sizes 2, 1 and 1 give 2·2 +
    // 1·1 = 5 levels, and 500 / (2·4) = 62.5.
    qsizetype levels = 0;
    for (qsizetype i = 0; i <= top; ++i)
        levels += grades[i].questions.size() * (top - i);
    // One division, so that a whole percentage comes out whole.
    return static_cast<double>(levels * 100) / static_cast<double>(top * total);
}

qsizetype ListGrade::questionsCount(const Grades& grades) {
    return std::transform_reduce(grades.begin(), grades.end(), qsizetype(0), std::plus(),
                                 [](const Grade& grade) { return grade.questions.size(); });
}

QList<double> ListGrade::percentages(const Grades& grades) {
    QList<double> shares;
    for (const Grade& grade : grades)
        shares.append(grade.value);
    return shares;
}

} // namespace quarn
