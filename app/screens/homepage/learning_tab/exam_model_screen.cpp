/*
 * Builds the page of one exam model from the student's answers and the school's learning
 * algorithm. The colours come from the compartments of that algorithm, the shares from
 * QuestionCalculator, and gauge() joins the two. Below it stand the cards for compartments and
 * topics, and one for resources if this model unlocks some. Because build() watches ApiProvider, a
 * change reported there draws the page again.
 */
#include "app/screens/homepage/learning_tab/exam_model_screen.h"

#include "app/learning/question_calculator.h"
#include "app/models/records/catalog.h"
#include "app/models/records/learning_resources.h"
#include "app/models/records/profile.h"
#include "app/provider/api_provider.h"
#include "app/screens/homepage/learning_tab/grade_cards.h"
#include "app/screens/homepage/learning_tab/resources/learning_resource_card.h"
#include "app/screens/homepage/learning_tab/topics_card.h"
#include "app/widgets/home/celebration.h"
#include "app/widgets/home/exam_model_radial_gauge.h"
#include "app/widgets/page/error_screen.h"
#include "app/widgets/page/simple_app_bar.h"
#include "app/widgets/records/exam_model_info.h"
#include "app/widgets/records/record_colors.h"
#include "ui/kit.h"

namespace quarn {
namespace {

// Needs at least one colour, since the finished case reads the first and the last; build() turns
// an empty list away beforehand. With a single compartment both are the same colour.
Element gauge(const V2ExamModel& model, const QuestionCalculator& calculator,
              const QList<QColor>& colors) {
    // A finished model shows as full whatever its current grades are: 100 goes with the first
    // colour and 0 with the last, and the calculator is not asked.
    if (model.doneSince) {
        return ExamModelRadialGauge{.percentage = 100,
                                    .percentages = {100, 0},
                                    .colors = {colors.first(), colors.last()},
                                    .showsPercentSign = false};
    }
    const Grades grades = calculator.getExamModelGrades(model);
    return ExamModelRadialGauge{.percentage = ListGrade::totalPercentage(grades),
                                .percentages = ListGrade::percentages(grades),
                                .colors = colors};
}

} // namespace

Element ExamModelScreen::build(Context& context) const {
    const ApiProvider& api = context.watch<ApiProvider>();
    // Has to come first, as the colours below are read through the student.
    if (!api.student())
        return ErrorScreen{"student is null"};
    const QList<QColor> colors = DrivingSchoolColors::regularCompartmentsColors(
        *api.student()->drivingSchool->learningAlgorithm, cardThemeOf(context.theme()));
    if (colors.isEmpty())
        return ErrorScreen{"grades smaller than 0"};

    const QuestionCalculator& calculator = api.questionCalculator();
    // Keeps the resources that name this model among those that unlock them. The same resource can
    // therefore appear on the pages of several models.
    const auto resources = api.learningResources().where([this](const auto& resource) {
        return resource->unlockedByExamModelIDs.contains(examModel->id);
    });
    const Element cards = Column{
        {.spacing = 16},
        GradeCards{calculator.getExamModelQuestions(*examModel)},
        TopicsCard{{examModel}},
        when(!resources.isEmpty(), LearningResourcesCard{resources}),
    };
    // Celebrates under the same condition that fills the gauge: the model has a date in
    // `doneSince`.
    return Celebration{
        .active = examModel->doneSince.has_value(),
        .child =
            Scaffold{
                .appBar =
                    SimpleAppBar{
                        .title =
                            Text{ExamModelInfoExtension::additionalInfo(*examModel).description()},
                        .centerTitle = true,
                    },
                .body =
                    ScrollView{
                        .padding = {16, 16, 16, context.isALittleWiderScreen() ? 56.0 : 16.0},
                        .child =
                            Column{Center{gauge(*examModel, calculator, colors)}, MaxWidth{cards}},
                    },
            },
    };
}

} // namespace quarn
