/*
 * Starts a practice run from a list of questions. A tap opens the question screen at once in the
 * given order, while a long press first asks how to mix. Mixing single questions is left to the
 * screen through a flag, whereas mixing by topic is done here before the screen opens.
 */
#include "app/screens/question/overview/learn_action_button.h"

#include "app/models/records/questions.h"
#include "app/screens/question/question_screen.h"
#include "app/widgets/dialogs/native_dialog.h"
#include "intl_extractor/intl.h"
#include "ui/controls/buttons.h"
#include "ui/kit.h"

#include <QRandomGenerator>

namespace quarn {
namespace {

// Lists each topic once, in the order of first appearance: questions of topics 7, 3, 7 give 7, 3.
QList<qint64> topicOrder(const List<V2Question>& questions) {
    QList<qint64> topics;
    for (const auto& question : questions) {
        if (!topics.contains(question->topicID))
            topics.append(question->topicID);
    }
    return topics;
}

// Moves whole topics and keeps the order inside each. From a1, b1, a2, with topic b drawn first,
// comes b1, a1, a2.
List<V2Question> withTopicsShuffled(const List<V2Question>& questions) {
    QList<qint64> topics = topicOrder(questions);
    std::shuffle(topics.begin(), topics.end(), *QRandomGenerator::global());
    List<V2Question> run;
    for (const qint64 topic : topics)
        run.appendAll(questions.where([topic](const auto& it) { return it->topicID == topic; }));
    return run;
}

void openScreen(const List<V2Question>& questions, bool shuffle = false) {
    openQuestionScreen({.questions = questions.copy(), .shuffle = shuffle, .reorder = true});
}

void openDialog(Context& context, const List<V2Question>& questions) {
    std::vector<NativeDialogOption> options{
        {intl("Fragen zufällig mischen"), [questions] { openScreen(questions, true); }}};
    // With a single topic, shuffling topics would return the list unchanged, so the option is not
    // offered.
    if (topicOrder(questions).size() > 1) {
        // The topics are shuffled when the option is chosen, not when the dialog is built. Each
        // handler holds its own copy of `questions`, as the dialog outlives this call.
        options.push_back({intl("Themen zufällig mischen"),
                           [questions] { openScreen(withTopicsShuffled(questions)); }});
    }
    options.push_back(
        {intl("Dargestellte Reihenfolge beibehalten"), [questions] { openScreen(questions); }});
    showNativeDialog(context, {.kind = MessageKind::question,
                               .icon = Icons::shuffle,
                               .title = intl("Wie möchtest du die Fragen durchmischen?"),
                               .options = options});
}

} // namespace

Element LearnActionButton::build(Context& context) const {
    // An empty list disables the button, so neither a tap nor a long press should start a run
    // without questions.
    return FloatingButton{
        .icon = Icons::shuffle,
        .label = Text{intl("Üben"), {.size = 20}},
        .onTap = [questions = questions] { openScreen(questions); },
        .onLongPress = [&context, questions = questions] { openDialog(context, questions); },
        .enabled = !questions.isEmpty(),
    };
}

} // namespace quarn
