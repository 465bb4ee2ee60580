/*
 * Shows a scheduled exam as a card and takes a tap on it through an optional birthday check to the
 * greeting page and on into the exam. The steps run in one coroutine, which ends early if the
 * birthday is not confirmed. The exam itself is drawn only when the greeting calls the callback it
 * was given, not while the card is shown or tapped. The card and the exam look up their modules in
 * the same way, so the abbreviations shown match what will be asked.
 */
#include "app/screens/exam/open_exam_card.h"

#include "app/learning/question_calculator.h"
#include "app/models/records/catalog.h"
#include "app/models/records/exam_computer.h"
#include "app/models/records/learning_sessions.h"
#include "app/provider/api_provider.h"
#include "app/screens/exam/exam_greeting_screen.h"
#include "app/screens/exam/exam_start.h"
#include "app/screens/question/question_screen.h"
#include "intl_extractor/intl.h"
#include "intl_extractor/intl_localizations.h"
#include "ui/basic/intl_text.h"
#include "ui/controls/card.h"
#include "ui/controls/date_picker.h"
#include "ui/controls/snack_bar.h"
#include "ui/kit.h"

namespace quarn {
namespace {

QString displayName(const V2LearningSession& session) {
    return session.student ? session.student->firstname + ' ' + session.student->surname : " ";
}

// Keeps the order of the session's ids and leaves out those the calculator does not know, so the
// list can be shorter than the ids, or empty.
List<V2ExamModel> knownModules(const ApiProvider& api, const V2LearningSession& session) {
    List<V2ExamModel> modules;
    for (const qint64 id : session.examModelIDs) {
        if (const auto module = api.questionCalculator().examModelByID(id))
            modules.append(module);
    }
    return modules;
}

Task<bool> confirmBirthday(Context& context, DateTime birthday) {
    const QDate today = DateTime::now().localDate();
    // The picker opens on today, which gives no hint of the expected date, and accepts no later
    // day.
    const auto given =
        co_await showDatePicker(context, {.initial = today,
                                          .last = today,
                                          .helpText = intl("Geburtsdatum"),
                                          .confirmText = intl("Geburtsdatum bestätigen"),
                                          .fieldLabel = intl("Dein Geburtsdatum"),
                                          .startsWithInput = true});
    // Closing the picker without a date is no wrong answer, so it brings no message. The result is
    // still false, as an empty optional never equals a date.
    if (given && *given != birthday.localDate()) {
        showSnackBar(context,
                     {.kind = MessageKind::failure,
                      .content = IntlText{"Falsches Geburtsdatum, bitte versuche es erneut."},
                      .color = context.colors().error,
                      .duration = 5s});
    }
    co_return given == birthday.localDate();
}

// The card is taken by value: it is copied into the coroutine and so survives the wait for the
// date picker.
Task<> cardClicked(Context& context, OpenExamCard card) {
    const ApiProvider& api = context.of<ApiProvider>();
    const Ref<V2LearningSession> session = card.session;
    const auto birthday = session->student ? session->student->birthday : std::nullopt;
    const V2ExamComputer& computer = *api.examComputer();
    // A computer record without an id counts as one that wants the prompt. A session without a
    // known birthday has nothing to compare with and goes straight on.
    const bool asks = birthday && (computer.id.isEmpty() || computer.birthdayPromptOnStart);
    if (asks && !co_await confirmBirthday(context, *birthday))
        co_return;

    const List<V2ExamModel> modules = knownModules(api, *session);
    // Runs after this coroutine has ended, hence the copies of modules and card. The exam takes
    // the place of the greeting page, and onStarted is called only if it has really opened.
    const auto start = [&api, modules, card] {
        QuestionScreen exam = officialExam(api, modules);
        exam.learningSession = card.session;
        if (openExam(exam, true))
            card.onStarted();
    };
    // Set before the greeting is pushed, so that it is already built in the session's language.
    IntlLocalizations::setLocale(session->languageID);
    context.navigator().push(ExamGreetingScreen{displayName(*session), modules, start});
}

} // namespace

Element OpenExamCard::build(Context& context) const {
    const ApiProvider& api = context.watch<ApiProvider>();
    QStringList abbreviations;
    for (const auto& module : knownModules(api, *session))
        abbreviations.append(api.localize(module->abbreviations).value_or(""));
    // A school's primary colour may be pale; the texts are large.
    const QColor fill = context.colors().primary;
    const QColor ink = readableOn(fill, Colors::black, Colors::white, kLargeTextContrast);
    const double faded = readableOpacity(ink, fill, 0.7, kLargeTextContrast);
    // The tap handler holds its own copy of the card, as it can run long after this build.
    return Constrained{
        .minWidth = 400,
        .child = Card{
            .color = fill,
            .padding = {24, 16},
            .onTap = [&context, card = *this] { launch(cardClicked(context, card)); },
            .child =
                Column{
                    {.cross = Cross::center},
                    Text{displayName(*session), {.color = ink, .size = 30}},
                    Text{abbreviations.join(", "), {.color = withOpacity(ink, faded), .size = 25}},
                },
        }};
}

} // namespace quarn
