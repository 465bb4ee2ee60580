/*
 * Lets the learner choose how many questions to practise and at which difficulties, then opens a
 * run of those ApiProvider recommends. The state keeps the count and the chosen ids, but the
 * segments, the toggling and the start all go through shownSelection(), so what is highlighted is
 * what gets asked for. The progress sets both values once, in init(); when it changes later, the
 * learner's choice stays. The reminders are cleared only after a run has really opened.
 */
#include "app/screens/homepage/goal_tab/learn_recommended_card.h"

#include "app/learning/question_calculator.h"
#include "app/models/records/notifications.h"
#include "app/models/records/profile.h"
#include "app/models/records/questions.h"
#include "app/navigator/app_navigator.h"
#include "app/platform/camera.h"
#include "app/provider/api_provider.h"
#include "app/screens/homepage/goal_tab/daily_workload_card.h"
#include "app/screens/homepage/goal_tab/goal_facts.h"
#include "app/screens/question/question_screen.h"
#include "app/widgets/dialogs/banner_dialog.h"
#include "app/widgets/dialogs/small_dialogs.h"
#include "app/widgets/page/error_screen.h"
#include "app/widgets/streamable_badge.h"
#include "intl_extractor/intl.h"
#include "ui/controls/buttons.h"
#include "ui/controls/segmented_button.h"
#include "ui/controls/simple_card.h"
#include "ui/controls/slider.h"
#include "ui/kit.h"

namespace quarn {
namespace {

struct DifficultyType {
    QString name;
    // The key under which the calculator counts questions by difficulty, and which is passed on
    // when questions are recommended.
    qint64 id = 0;
};

// Made anew on each call, so the names follow the current language. The order from easy to hard
// matters: shownSelection() takes the first available entry as the easiest.
std::array<DifficultyType, 3> buildDifficulties() {
    return {{{intl("Leicht"), 1}, {intl("Mittel"), 2}, {intl("Schwer"), 3}}};
}

/// Returns whether the run has opened; if not, a dialog says why.
bool openRecommendedQuestionsScreen(const ApiProvider& api, const QList<qint64>& difficultyIds,
                                    int count) {
    const List<V2Question> questions = api.calculateRecommendedQuestions(difficultyIds, count);
    // Tested first, because an empty list is also shorter than the count and would otherwise get
    // the message about too many questions.
    if (questions.isEmpty()) {
        infoDialog(AppNavigator::context(), MessageKind::failure,
                   intl("Es können keine Fragen zusammengestellt werden, wenn du in deinen "
                        "Ziel-Einstellungen keine Module ausgewählt hast."),
                   {.title = intl("Keine Prüfungsmodelle ausgewählt")});
    } else if (questions.size() < count) {
        // A short list is not opened in part: if 50 are wanted and 32 come back, the learner gets
        // this dialog and no run.
        infoDialog(
            AppNavigator::context(), MessageKind::failure,
            intl("Die Anzahl an Fragen übersteigt die Anzahl der Fragen in den Modulen, welche "
                 "in den Ziel-Einstellungen ausgewählt wurden."),
            {.title = intl("Zu viele Fragen")});
    } else {
        openQuestionScreen({.questions = questions, .shuffle = true, .reorder = true});
    }
    // Matches the branch that opened the run as long as count is above 0, which the slider's
    // minimum of 10 ensures. With 0, an empty list would show a dialog and still return true.
    return questions.size() >= count;
}

void explainDifficulties(Context& context) {
    showDialog(
        context,
        BannerDialog{
            .kind = MessageKind::notice,
            .title = intl("Schwierigkeiten"),
            .text = intl(
                "Leicht (+1), Mittel (+3) und Schwer (+5) zeigen die Punktezahl, die eine Frage "
                "in der Prüfung wert ist. Der Schwierigkeitsgrad bestimmt, wie wichtig die Frage "
                "für die Verkehrssicherheit ist. Zum Beispiel: Fragen zum Überholen müssen "
                "korrekt beantwortet werden, da Fehler hier gravierend sind. Solche Fragen "
                "bringen mehr Punkte als solche zu Parkdauer-Überschreitungen."),
            .image = "assets/banner/banner_21_exercise_questions.svg",
            .button = BannerDialogButton{"Alles klar"},
        });
}

class LearnRecommendedCardState : public State<LearnRecommendedCard> {
    void init() override {
        m_count = LearnRecommendedCard::defaultCount(props().progress);
        m_selected = LearnRecommendedCard::defaultDifficulties(props().progress);
    }

    Element build() override {
        if (!watch<ApiProvider>().student())
            return ErrorCard{"student is null"};
        // The corner radius where the two cards meet. Joined, the workload card gets 12 above and
        // 4 below, this one 4 above and 12 below, so with the narrow gap they read as one block.
        const double facing = props().joined ? 4 : 12;
        return Column{
            {.spacing = props().joined ? 4.0 : 16.0},
            DailyWorkloadCard{{12, facing}},
            SimpleCard{.title = intl("Empfohlenes Üben"),
                       .actions = {IconButton{.icon = Icons::info,
                                              .tooltip = intl("Schwierigkeiten"),
                                              .onTap = [this] { explainDifficulties(*this); },
                                              .iconSize = 20}},
                       .radii = {facing, 12},
                       .child = controls()},
        };
    }

    Element controls() {
        const QString start =
            i18nPlural("Jetzt {questions} Fragen üben", {{"questions", m_count}}, m_count);
        // Four divisions between 10 and 50 make steps of ten, so the slider yields 10, 20, 30, 40
        // or 50. Its value is a double and is rounded back to the whole count.
        return Column{
            {.spacing = 12},
            Text{intl(
                "Bleib im Flow und lass die App für dich entscheiden, welche Fragen du lernst, "
                "damit du dein Ziel erreichst.")},
            difficulties(),
            Row{Text{"10"},
                Expanded{Slider{
                    .value = double(m_count),
                    .min = 10,
                    .max = 50,
                    .divisions = 4,
                    .label = QString::number(m_count),
                    .name = intl("Fragen"),
                    .onChanged = [this](double count) { setState(m_count, qRound(count)); }}},
                Text{"50"}},
            Center{StreamableBadge{props().clearReminders,
                                   {ParsedRemoteMessageTopic::learnReminder},
                                   FilledButton{.label = start,
                                                .icon = Icons::shuffle,
                                                .onTap = [this] { learnRecommended(); }}}},
        };
    }

    Element difficulties() {
        std::vector<Segment> segments;
        for (const auto& [name, id] : buildDifficulties()) {
            // A difficulty without questions in the studied modules gets no callback, so it cannot
            // be chosen.
            segments.push_back(
                {.label = name,
                 .selected = shownSelection().contains(id),
                 .onTap = isAvailable(id) ? Callback([this, id] { toggle(id); }) : nullptr});
        }
        return SegmentedButton{segments};
    }

    // One studied module with a question of this difficulty is enough. The lookups give an empty
    // entry or 0 for an unknown key, so a module without counts simply adds nothing.
    bool isAvailable(qint64 difficultyId) const {
        const ApiProvider& api = of<ApiProvider>();
        const auto& counts = api.questionCalculator().examModelDifficultyCounts();
        return std::ranges::any_of(studiedExamModelIds(*api.student()->goal), [&](qint64 id) {
            return counts.value(id).value(difficultyId) > 0;
        });
    }

    /// The chosen difficulties or, if there are no questions of any of them, the easiest there is.
    QList<qint64> shownSelection() const {
        // One available difficulty is enough to keep the whole choice, including those without
        // questions. If {3} is chosen and only 1 and 2 have questions, the result is {1}.
        // m_selected itself stays {3} and applies again once such questions exist. If no
        // difficulty has any, the choice is returned unchanged.
        if (std::ranges::none_of(m_selected, [this](qint64 id) { return isAvailable(id); })) {
            for (const DifficultyType& difficulty : buildDifficulties()) {
                if (isAvailable(difficulty.id))
                    return {difficulty.id};
            }
        }
        return m_selected;
    }

    void toggle(qint64 id) {
        // Starts from what is shown, not from m_selected, so that a tap builds on the highlighted
        // segments: with {3} stored but {1} shown, tapping 2 stores {1, 2}.
        QList<qint64> selection = shownSelection();
        if (!selection.removeOne(id))
            selection.append(id);
        // Switching off the last segment is ignored, so at least one difficulty stays chosen.
        if (!selection.isEmpty())
            setState(m_selected, selection);
    }

    void learnRecommended() {
        ApiProvider& api = of<ApiProvider>();
        // Goes back to the first page before the run opens, so that leaving the run does not lead
        // to a page that was open above it.
        navigator().popToFirst();
        // The run has to stand first in the condition: it must open whether or not there are
        // reminders to clear.
        if (openRecommendedQuestionsScreen(api, shownSelection(), m_count) &&
            props().clearReminders)
            launch(api.clearNotifications(ParsedRemoteMessageTopic::learnReminder));
    }

    int m_count = 0;
    QList<qint64> m_selected;
};

} // namespace

int LearnRecommendedCard::defaultCount(int progress) {
    // Ten questions for each starting difficulty: 10 at a progress of 0, 20 at 45 and 30 from 60
    // on.
    return 10 * int(defaultDifficulties(progress).size());
}

QList<qint64> LearnRecommendedCard::defaultDifficulties(int progress) {
    // Takes from the hardest down: {3} below 30, {3, 2} from 30 to 59, {3, 2, 1} from 60. At 95
    // the sum is 1 + 3 = 4, and the clamp keeps first() within the three entries.
    return QList<qint64>{3, 2, 1}.first(std::clamp(1 + progress / 30, 1, 3));
}

StatePtr LearnRecommendedCard::createState() const {
    return std::make_unique<LearnRecommendedCardState>();
}

} // namespace quarn
