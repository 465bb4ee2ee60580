/*
 * Draws a topic as a low card with its picture, a shortened title, the question count, the module
 * and the learner's percentage, inside a QuestionListCard that receives the topic's questions.
 * Count and percentage come from the question calculator of the watched ApiProvider at each build,
 * so the card stores no progress itself. The static text helpers work without a card, and the
 * topics page searches in what they return.
 */
#include "app/screens/homepage/learning_tab/topic_card.h"

#include "app/learning/question_calculator.h"
#include "app/models/records/catalog.h"
#include "app/models/records/profile.h"
#include "app/provider/api_provider.h"
#include "app/screens/homepage/learning_tab/question_list_card.h"
#include "app/widgets/page/error_screen.h"
#include "app/widgets/pictures/record_image.h"
#include "app/widgets/records/record_colors.h"
#include "ui/kit.h"

#include <QRegularExpression>

namespace quarn {
namespace {

constexpr double kHeight = 60;
constexpr double kPictureWidth = 90;

/// Empty for a topic that no module shows.
QString moduleAbbreviation(const ApiProvider& api, const V2Topic& topic) {
    // If several modules show the topic, the first one alone gives the abbreviation.
    const auto model = api.questionCalculator().getTopicExamModels(topic).value(0);
    return model ? api.localize(model->abbreviations).value_or("") : "";
}

} // namespace

QString TopicCard::generateTitle(const ApiProvider& api, const V2Topic& topic) {
    return generateTitle(api.localize(topic.designations).value_or(""),
                         moduleAbbreviation(api, topic));
}

QString TopicCard::generateTitle(const QString& designation, const QString& moduleAbbreviation) {
    static const QRegularExpression leadingNumber(R"(^\d+)");
    // Cuts everything up to the first hyphen, then the module at the end, then a number at the
    // start. With the module "GW", "3-12 Vorrang GW" becomes "12 Vorrang GW", "12 Vorrang " and
    // finally "Vorrang". Trimming after the cut matters, since the pattern finds a number only at
    // the very start.
    QString title = designation.contains('-') ? designation.section('-', 1).trimmed() : designation;
    if (title.endsWith(moduleAbbreviation))
        title.chop(moduleAbbreviation.size());
    return title.remove(leadingNumber).trimmed();
}

QString TopicCard::generateExamModelDesignation(const ApiProvider& api, const V2Topic& topic) {
    const QString count =
        questionCountText(api.questionCalculator().getTopicPercentageCount(topic).count);
    const QString module = moduleAbbreviation(api, topic);
    return module.isEmpty() ? count : count + " - " + module;
}

Element TopicCard::build(Context& context) const {
    const ApiProvider& api = context.watch<ApiProvider>();
    // Has to come before the colour is chosen, which reaches through the student to the driving
    // school's learning algorithm.
    if (!api.student())
        return ErrorCard{"student is null"};

    const double percentage = api.questionCalculator().getTopicPercentageCount(*topic).percentage;
    const QColor progressColor = DrivingSchoolColors::gradeColor(
        *api.student()->drivingSchool->learningAlgorithm, percentage, cardThemeOf(context.theme()));
    const QString title = generateTitle(api, *topic);
    const TextStyle light{.weight = QFont::Light};
    // The cast cuts the fraction off, so 99.9 reads as 99% and not yet as 100%. The progress
    // colour is graded from the uncut value.
    const Element texts = Column{
        {.main = Main::center},
        Text{.text = title, .style = TextStyle::bodyBold, .maxLines = 1, .shrinkToFit = true},
        Row{Expanded{Text{
                .text = generateExamModelDesignation(api, *topic), .style = light, .maxLines = 1}},
            Text{QString::number(int(percentage)) + '%', light}},
    };
    // A default QColor is invalid, which is how a card without a colour of its own falls back to
    // the progress colour.
    return QuestionListCard{
        .questions = topic->questions,
        .title = title,
        .showGradeCards = true,
        .tagPrefix = "topic_",
        .color = color.isValid() ? color : progressColor,
        .radii = radii,
        .child = SizedBox{.height = kHeight,
                          .child =
                              Row{
                                  when(topic->previewImage,
                                       simpleNetworkImageOfImage(topic->previewImage, Fit::cover,
                                                                 {}, kPictureWidth, kHeight)),
                                  Expanded{Padding{{16, 0}, texts}},
                              }},
    };
}

} // namespace quarn
