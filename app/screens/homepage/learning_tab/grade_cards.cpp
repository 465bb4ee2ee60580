/*
 * Draws the spread of a list of questions over the compartments of the student's school, one
 * tappable row for each that can be matched to a grade. GradeCards walks the compartments in the
 * school's order and pairs them with the grades counted by QuestionCalculator, which run the other
 * way. LearningAlgoTime draws on the same compartments, but only for the forgetting days of the
 * last one.
 */
#include "app/screens/homepage/learning_tab/grade_cards.h"

#include "app/learning/question_calculator.h"
#include "app/models/records/profile.h"
#include "app/models/records/questions.h"
#include "app/provider/api_provider.h"
#include "app/screens/homepage/learning_tab/question_list_card.h"
#include "app/widgets/page/error_screen.h"
#include "app/widgets/records/record_colors.h"
#include "intl_extractor/intl.h"
#include "ui/controls/simple_card.h"
#include "ui/kit.h"

namespace quarn {
namespace {

// One row: name, number of questions and share in percent. It opens even with no questions in it,
// unlike other question cards by default.
struct GradeCard {
    QString title;
    Grade grade;
    QColor color;
    Radii radii;

    Element build(Context&) const {
        return QuestionListCard{
            .questions = grade.questions,
            .title = title,
            .opensWhenEmpty = true,
            .color = color,
            .radii = radii,
            .child = Padding{{16, 8},
                             Column{
                                 Text{title, TextStyle::bodyBold},
                                 Row{Text{questionCountText(grade.questions.size())}, Spacer{},
                                     Text{QString::number(grade.value) + '%'}},
                             }},
        };
    }
};

/// These questions also lie in the lowest compartment, so the two shares overlap.
Grade neverAnswered(const List<V2Question>& questions, const Grades& grades,
                    const QuestionCalculator& calculator) {
    const auto fresh =
        questions.where([&](const auto& it) { return !calculator.isAnswered(it->id); });
    // The share is measured against all questions in the grades: 3 fresh ones of 8 give 37.5,
    // rounded to 38. With no questions at all it is 0, which avoids a division by zero.
    const auto total = double(ListGrade::questionsCount(grades));
    return {total == 0 ? 0 : std::round(100 * double(fresh.size()) / total), fresh};
}

} // namespace

Element GradeCards::build(Context& context) const {
    const ApiProvider& api = context.watch<ApiProvider>();
    if (!api.student())
        return ErrorCard{"student is null"};

    const QuestionCalculator& calculator = api.questionCalculator();
    const Grades grades = calculator.gradesOf(questions);
    const qsizetype levels = std::ssize(grades);
    Elements entries;
    // Counts only the rows of type "compartment", so a "never_answered" entry between them neither
    // takes a number nor shifts the grades.
    qsizetype level = 0;
    for (const auto& compartment : api.student()->drivingSchool->learningAlgorithm->compartments) {
        const QColor color = CompartmentColor::color(*compartment, cardThemeOf(context.theme()));
        if (compartment->type == "never_answered") {
            const Grade grade = neverAnswered(questions, grades, calculator);
            entries.push_back(
                Padding{{0, 0, 0, 8}, GradeCard{intl("Nie beantwortet"), grade, color, 12}});
        } else if (compartment->type == "compartment" && level < levels) {
            // Grades are read from the back: with 5 of them, the row "1. Fach" shows grades[4] and
            // "5. Fach" shows grades[0]. The check on `level` above keeps the index from going
            // below 0 when the school has more compartments than there are grades.
            entries.push_back(GradeCard{QString::number(level + 1) + ". " + intl("Fach"),
                                        grades[levels - 1 - level], color,
                                        blockRadii(level, levels)});
            ++level;
        }
    }
    return SimpleCard{.title = intl("Fortschritt"), .child = Column{{.spacing = 4}, entries}};
}

QString LearningAlgoTime::daysText(const ApiProvider& api) {
    if (!api.student())
        return {};
    // An empty list has no last element to ask, so it is treated like a compartment without
    // forgetting days: both end in an empty string.
    const auto& compartments = api.student()->drivingSchool->learningAlgorithm->compartments;
    const auto days = compartments.isEmpty() ? std::nullopt : compartments.back()->forgettingDays;
    return days ? QString::number(*days) : QString();
}

Element LearningAlgoTime::build(Context& context) const {
    const QString days = daysText(context.watch<ApiProvider>());
    return Box{
        .width = kInfinite,
        .height = 30,
        .border = {context.colors().primary, 2},
        .padding = {8, 0},
        .alignment = Alignment::center,
        .child = Text{.text = intl("Die Tage die es benötig, dass Fragen im Fach fallen: "),
                      .maxLines = 1,
                      .shrinkToFit = true,
                      .minSize = 8,
                      .spans = {{days, TextStyle{}.bold()}}},
    };
}

} // namespace quarn
