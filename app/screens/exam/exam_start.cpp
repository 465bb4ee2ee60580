/*
 * Turns chosen modules into a running exam. A mock exam passes from the readiness check, through a
 * warning or a refusal if needed, to the draw of questions and the choice of form; an official
 * exam is drawn at once, without check or choice. Both paths end in openExam, which puts the
 * question page on the navigator. An empty draw leads to a notice and not to an empty exam.
 */
#include "app/screens/exam/exam_start.h"

#include "app/learning/exam_questions.h"
#include "app/learning/question_calculator.h"
#include "app/models/records/profile.h"
#include "app/navigator/app_navigator.h"
#include "app/provider/api_provider.h"
#include "app/screens/exam/exam_readiness.h"
#include "app/screens/question/question_screen.h"
#include "app/widgets/dialogs/banner_dialog.h"
#include "app/widgets/dialogs/closing_action.h"
#include "app/widgets/dialogs/native_dialog.h"
#include "app/widgets/dialogs/small_dialogs.h"
#include "intl_extractor/intl.h"
#include "ui/kit.h"

#include <QRandomGenerator>

namespace quarn {
namespace {

constexpr char kWarningBanner[] = "assets/banner/banner_40_exam_warning.svg";

// Uses the app-wide context, since openExam and chooseForm are not handed one.
void showNoExam() {
    infoDialog(
        AppNavigator::context(), MessageKind::failure,
        intl("Ups! So wie es aussieht konnten wir gerade keine Prüfung zusammenstellen. Dieses "
             "Feature wird noch überarbeitet, damit die Prüfungssimulation genau so wie bei "
             "der echten Fahrprüfung ist, da hier die Fragen nach strengen Regeln "
             "zusammengestellt werden."),
        {.title = intl("Prüfung Zusammenstellung")});
}

// Both options hold the same drawn questions, so the choice changes the mode and the session type
// but not the content. The check for an empty draw comes first, so that the learner is not asked
// to choose a form for nothing.
void chooseForm(const List<V2ExamModel>& modules, const List<V2Question>& questions) {
    if (questions.isEmpty())
        return showNoExam();
    const auto toExamMode = [=] {
        openExam({.mode = QuestionScreenMode::quarnExam,
                  .examModels = modules,
                  .questions = questions,
                  .reorder = true,
                  .learningSessionType = {"simulated_exam"}});
    };
    const auto toLearnMode = [=] {
        // Mode and modules are not set here, so this run keeps the defaults of QuestionScreen.
        openExam(
            {.questions = questions, .reorder = true, .learningSessionType = {"learning_exam"}});
    };
    showNativeDialog(AppNavigator::context(),
                     {.kind = MessageKind::question,
                      .icon = Icons::quiz,
                      .title = intl("Wie möchtest du dein Geschick prüfen?"),
                      .options = {{intl("Simulierte Prüfung"), toExamMode},
                                  {intl("Prüfung im Lernmodus"), toLearnMode}}});
}

// The share is shown as a whole percentage, so 0.8 becomes 80. The number of blocked modules only
// selects the plural form of the sentence.
Element notAdmitted(const ExamReadiness& readiness, double minimumShare) {
    return BannerDialog{
        .kind = MessageKind::failure,
        .title = intl("Nicht zugelassen"),
        .text = i18nPlural("Du bist für die Prüfungssimulation noch nicht freigeschaltet. Bitte "
                           "erreiche zuerst in allen gewählten Modulen mindestens {percentage}%.",
                           {{"percentage", qRound(minimumShare * 100)}}, readiness.blockedModules),
        .image = kWarningBanner,
        .button = BannerDialogButton{intl("Zurück zum Lernen")},
    };
}

// With 12 of 200 questions practised the share is 6 percent, and the text names only the total;
// with 80 of 200 it is 40 percent, and both numbers appear.
Element learnFirst(const ExamReadiness& readiness, const Callback& goOn) {
    const QString text =
        readiness.verdict == ExamReadiness::Verdict::hardlyPractised
            ? intl(
                  "Du hast bisher von {total} Fragen kaum welche geübt. Wir empfehlen dir, zuerst "
                  "alle Fragen in den Fächern durchzugehen, bevor du eine Prüfungssimulation startest.",
                  {{"total", readiness.total}})
            : intl(
                  "Du hast bisher {amount} von {total} Fragen geübt. Wir empfehlen dir, zuerst alle "
                  "Fragen in den Fächern durchzugehen, bevor du eine Prüfungssimulation startest.",
                  {{"amount", readiness.practised}, {"total", readiness.total}});
    // The Builder supplies a context from inside the dialog, which closeThen gets in order to
    // close this dialog before the exam goes on.
    return Builder{[=](Context& context) -> Element {
        return BannerDialog{
            .kind = MessageKind::question,
            .title = intl("Lerne vorher noch etwas!"),
            .text = text,
            .image = kWarningBanner,
            .button = BannerDialogButton{intl("Passt, mach ich")},
            .secondaryButton =
                BannerDialogButton{intl("Trotzdem prüfen"), closeThen(context, goOn)},
        };
    }};
}

} // namespace

// Draws for one module after the other and joins the results, so the questions stand in the order
// of the modules. Each call draws anew.
List<V2Question> drawExam(const ApiProvider& api, const List<V2ExamModel>& modules) {
    // One generator, seeded once per draw, serves the modules in turn.
    std::mt19937 random(QRandomGenerator::global()->generate());
    List<V2Question> exam;
    for (const auto& module : modules)
        exam.appendAll(
            ExamQuestions::calculateExamQuestions(module, api.questionCalculator(), random));
    return exam;
}

void startMockExam(Context& context, const List<V2ExamModel>& modules) {
    const ApiProvider& api = context.of<ApiProvider>();
    // Without a student there is no minimum, just as when the school has set none.
    const auto minimumShare =
        api.student() ? api.student()->drivingSchool->minSimulatedExamPercentage : std::nullopt;
    const auto readiness = ExamReadiness::of(api.questionCalculator(), modules, minimumShare);
    // May run long after this function has returned, from a button of the warning, so it holds its
    // own copy of the modules. The questions are drawn inside it, and thus only when the learner
    // really goes on.
    const auto goOn = [&api, modules = modules.copy()] {
        chooseForm(modules, drawExam(api, modules));
    };

    if (readiness.verdict == ExamReadiness::Verdict::ready)
        goOn();
    else if (readiness.verdict == ExamReadiness::Verdict::blocked)
        showDialog(context, notAdmitted(readiness, *minimumShare));
    else
        showDialog(context, learnFirst(readiness, goOn));
}

// Skips the readiness check and the choice of form that a mock exam goes through. The draw may
// come out empty; openExam deals with that.
QuestionScreen officialExam(const ApiProvider& api, const List<V2ExamModel>& modules) {
    return {.mode = QuestionScreenMode::officialExam,
            .examModels = modules.copy(),
            .questions = drawExam(api, modules),
            .reorder = true,
            .learningSessionType = {"simulated_exam"}};
}

// Yields false if there was nothing to ask. In that case the notice is shown and the navigator is
// left untouched, so a page that was to be replaced stays open.
bool openExam(const QuestionScreen& run, bool replacesTopPage) {
    const Route route{.page = run, .fullscreenDialog = true};
    if (run.questions.isEmpty())
        showNoExam();
    else if (replacesTopPage)
        AppNavigator::navigator().pushReplacement(route);
    else
        AppNavigator::navigator().push(route);
    return !run.questions.isEmpty();
}

} // namespace quarn
