/*
 * Draws the learner's statistics as a summary line and an area chart, with two chips that switch
 * between time and answers. The figures for both views are counted in one go from the calculator's
 * answers and kept in the state, so switching only picks another part of them. They are counted
 * again when the calculator reports another revision.
 */
#include "app/screens/homepage/goal_tab/daily_studied_hours.h"

#include "app/learning/question_calculator.h"
#include "app/provider/api_provider.h"
#include "app/screens/homepage/goal_tab/study_statistics.h"
#include "app/widgets/questions/answer_colors.h"
#include "intl_extractor/intl.h"
#include "ui/charts/area_chart.h"
#include "ui/controls/chip.h"
#include "ui/controls/simple_card.h"
#include "ui/kit.h"

namespace quarn {
namespace {

enum class StudyOption { learnedTime, givenAnswers };

class DailyStudiedHoursState : public State<DailyStudiedHours> {
    Element build() override {
        const QuestionCalculator& calculator = watch<ApiProvider>().questionCalculator();
        // `std::exchange` stores the new revision and returns the old one. The costly count over
        // the answers is thus skipped when a build has another cause, such as a tap on a chip.
        if (std::exchange(m_revision, calculator.revision()) != calculator.revision())
            m_statistics = StudyStatistics::of(calculator.questionAnswers(), DateTime::now());

        const bool showsTime = m_option == StudyOption::learnedTime;
        const QString summary = showsTime ? timeSummary() : answerSummary();
        // Hours are fractions, so their axis may go down to steps of 0.01 h, which is 36 seconds.
        // Answers are whole, so theirs stops at 1.
        const AreaChart chart{.firstDay = m_statistics.firstDay,
                              .series = showsTime ? timeSeries() : answerSeries(),
                              .unit = showsTime ? "h" : "",
                              .smallestStep = showsTime ? 0.01 : 1,
                              .name = intl("Statistik")};
        // The key is the option's number. It changes with the chip, which tells the switcher that
        // this is another child, and stays the same when only the figures change.
        return SimpleCard{
            .title = intl("Statistik"),
            .child =
                Column{
                    {.spacing = 12},
                    Wrap{{.spacing = 8, .runSpacing = 8},
                         chip(intl("Gelernte Zeit"), StudyOption::learnedTime),
                         chip(intl("Gegebene Antworten"), StudyOption::givenAnswers)},
                    SimplePageTransitionSwitcher{
                        keyed(int(m_option), Column{{.spacing = 8}, Text{summary}, chart})},
                },
        };
    }

    Element chip(const QString& label, StudyOption option) {
        return Chip{.label = label, .selected = option == m_option, .onTap = [this, option] {
                        setState(m_option, option);
                    }};
    }

    QString timeSummary() const { return studiedHoursText(m_statistics.totalHours); }

    // Wrong answers are not counted separately but follow from the other two: 10 given and 7
    // correct make 3 wrong. The total chooses the plural form.
    QString answerSummary() const {
        const qsizetype all = m_statistics.answers;
        const qsizetype correct = m_statistics.correctAnswers;
        return i18nPlural("{correct} richtig, {wrong} falsch und {amount} insgesamt",
                          {{"correct", correct}, {"wrong", all - correct}, {"amount", all}}, all);
    }

    std::vector<AreaSeries> timeSeries() const {
        return {{m_statistics.hours, colors().primary, true}};
    }
    // The given answers include the correct ones but carry the colour of a wrong verdict. With 10
    // given and 7 correct, the band between the two curves stands for the 3 wrong ones.
    std::vector<AreaSeries> answerSeries() const {
        return {{m_statistics.given, verdictColor(*this, false)},
                {m_statistics.correct, verdictColor(*this, true)}};
    }

    StudyOption m_option = StudyOption::learnedTime;
    StudyStatistics m_statistics;
    // No revision has been seen yet; -1 makes the first build count the statistics, provided that
    // the calculator does not use that number itself.
    qint64 m_revision = -1;
};

} // namespace

StatePtr DailyStudiedHours::createState() const {
    return std::make_unique<DailyStudiedHoursState>();
}

} // namespace quarn
