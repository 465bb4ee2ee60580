/*
 * Draws the learner's progress page from one overall percentage, which the QuestionCalculator
 * works out from the goal's module settings. That figure drives the gauge, its emoji and the
 * starting values of the recommended practice, while the goal card grades each studied module
 * separately. The page watches ApiProvider, so a goal changed on the page behind SetGoalButton
 * shows here too. Both checks at the top of build() come before anything is calculated, as the
 * rest needs a student and rules with levels.
 */
#include "app/screens/homepage/goal_tab/goal_tab.h"

#include "app/learning/grade.h"
#include "app/learning/question_calculator.h"
#include "app/models/records/catalog.h"
#include "app/models/records/goal.h"
#include "app/models/records/profile.h"
#include "app/provider/api_provider.h"
#include "app/screens/homepage/goal_tab/daily_studied_hours.h"
#include "app/screens/homepage/goal_tab/goal_facts.h"
#include "app/screens/homepage/goal_tab/goal_settings_tab.h"
#include "app/screens/homepage/goal_tab/learn_recommended_card.h"
#include "app/widgets/app_theme.h"
#include "app/widgets/glyphs.h"
#include "app/widgets/home/radial_gauge.h"
#include "app/widgets/page/base_wave_screen.h"
#include "app/widgets/page/error_screen.h"
#include "app/widgets/records/exam_model_info.h"
#include "core/preferences/preference.h"
#include "intl_extractor/intl.h"
#include "ui/controls/list_tile.h"
#include "ui/controls/simple_card.h"
#include "ui/kit.h"

namespace quarn {
namespace {

constexpr SeenDialogPreference kHintSeen("dialog_progress_screen", PreferenceKind::setting);
constexpr QColor kOnWaves = argb(0xFFFFFBFF);

// Takes the progress on a scale of 0 to 100. The arc gets the exact value, the text and the emoji
// the whole number.
Element gauge(double progress, const ColorScheme& colors) {
    // Cut, not rounded: 99.9 shows as 99%, so 100% appears only once it is reached.
    const int shown = int(progress);
    const Element label = Column{
        {.cross = Cross::center},
        QuarnEmoji{getEmojiForProgress(shown), 100},
        Gap{15},
        Text{QString::number(shown) + '%', TextStyle{.color = kOnWaves, .size = 32}.bold()},
        Text{intl("geschafft"), {.color = kOnWaves, .size = 24}},
    };
    // The label lies on top of the gauge, and its upper padding moves it down from the top edge
    // that both share.
    return Center{Stack{
        {.alignment = Alignment::topCenter},
        RadialGauge{.values = {progress},
                    .colors = {kOnWaves},
                    .trackColor = colorOr(colors.primaryFixedDim, colors.primary),
                    .strokeFraction = 0.2,
                    .scale = 5.2,
                    .duration = 1500ms},
        Padding{{0, 83, 0, 0}, label},
    }};
}

// Both figures in the subtitle come from the same grades, so the percentage refers to exactly the
// number of questions named beside it.
Element moduleRow(const V2ExamModel& model, const QuestionCalculator& calculator) {
    const ExamModelAdditionalInfo info = ExamModelInfoExtension::additionalInfo(model);
    const Grades grades = calculator.getExamModelGrades(model);
    return ListTile{.leading = info.icon,
                    .title = info.description(),
                    .subtitle = intl("{amount}% von {total} Fragen",
                                     {{"amount", int(ListGrade::totalPercentage(grades))},
                                      {"total", ListGrade::questionsCount(grades)}}),
                    .padding = {0, 4}};
}

// The rows follow the calculator's order of modules, not the goal's. A studied id the calculator
// does not list gets no row, yet still counts for the choice between singular and plural. With
// nothing studied the plural is used.
Element goalCard(const V2Goal& goal, const QuestionCalculator& calculator, const Context& context) {
    const QList<qint64> studied = studiedExamModelIds(goal);
    return SimpleCard{.title = intl("Aktuelles Lernziel"),
                      .child = Column{
                          {.spacing = 4},
                          Text{.text = studied.size() == 1 ? intl("Modul für dein Ziel am ")
                                                           : intl("Module für dein Ziel am "),
                               .spans = {{targetDateText(goal), highlightStyle(context)}}},
                          each(calculator.examModels(),
                               [&](const auto& model) {
                                   return when(studied.contains(model->id),
                                               [&] { return moduleRow(*model, calculator); });
                               }),
                          SetGoalButton{},
                      }};
}

class GoalTabState : public State<GoalTab> {
    // The hint itself is a phone's; a desktop only notes it as seen.
    void init() override {
        launch(kHintSeen.openIfUnseen([] { return readyTask(); }));
    }

    Element build() override {
        const ApiProvider& api = watch<ApiProvider>();
        if (!api.student())
            return ErrorScreen{"student is null"};
        const QuestionCalculator& calculator = api.questionCalculator();
        // Without levels the page stops here, before any percentage is asked for.
        if (calculator.rules().levelCount() == 0)
            return ErrorScreen{"compartments smaller than 0"};

        const V2Goal& goal = *api.student()->goal;
        const double progress = calculator.totalPercentage(goal.examModelSettings);
        // The second value turns on clearReminders, so starting a run from this page also marks
        // the learning reminders as read. The cards are not joined here.
        const Element practice = LearnRecommendedCard{int(progress), true};
        const Element rest =
            Column{{.spacing = 16}, goalCard(goal, calculator, *this), DailyStudiedHours{}};
        // Captures copies, because the layout calls it after build() has returned. Below 700 the
        // practice card stands above the rest; from 700 on they share the width equally.
        const auto cards = [=](const Constraints& room) -> Element {
            if (room.maxWidth < 700)
                return Column{{.spacing = 16}, practice, rest};
            return Row{{.spacing = 16, .cross = Cross::start}, Expanded{practice}, Expanded{rest}};
        };
        return BaseWaveScreen{496, Padding{{8, 40, 8, 16},
                                           Column{{.spacing = 16},
                                                  gauge(progress, colors()),
                                                  MaxWidth{LayoutBuilder{cards}}}}};
    }
};

} // namespace

QString getEmojiForProgress(int progress) {
    static constexpr std::array emojis{"😴", "😣", "😞", "😕", "😐", "😑", "🙂", "😊", "😌", "😃",
                                       "😄", "😁", "😆", "😎", "🤩", "😇", "🥳", "🏆", "🌟", "🚀"};
    // Twenty symbols in steps of five: 57 / 5 gives index 11, and 95 to 99 give 19, the last. At
    // 100 the division gives 20, one past the end, so the clamp is needed there; it also takes
    // negative progress to the first symbol.
    return emojis.at(std::clamp(progress / 5, 0, int(emojis.size()) - 1));
}

StatePtr GoalTab::createState() const {
    return std::make_unique<GoalTabState>();
}

} // namespace quarn
