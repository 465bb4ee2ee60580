/*
 * Starts a practice from a list of topics. Topics without questions are dropped first, and both
 * ways of practising use what is left: a tap picks one topic, a long press joins them all.
 */
#include "app/screens/homepage/learning_tab/random_topic_button.h"

#include "app/models/records/catalog.h"
#include "app/screens/question/question_screen.h"
#include "intl_extractor/intl.h"
#include "ui/controls/buttons.h"
#include "ui/kit.h"

#include <QRandomGenerator>

namespace quarn {
namespace {

void openAllTopics(const List<V2Topic>& topics) {
    List<V2Question> questions;
    for (const auto& topic : topics)
        questions.appendAll(topic->questions);
    openQuestionScreen({.questions = questions, .reorder = true});
}

// The list must not be empty, as there would be no index to draw. The button sees to that by being
// disabled. For 3 topics, bounded() gives 0, 1 or 2, and the chosen topic goes on as a list of
// one.
void openRandomTopic(const List<V2Topic>& topics) {
    openAllTopics({topics[QRandomGenerator::global()->bounded(topics.size())]});
}

} // namespace

Element RandomTopicButton::build(Context&) const {
    const auto usable = topics.where([](const auto& topic) { return !topic->questions.isEmpty(); });
    const Callback practise = [usable] { openRandomTopic(usable); };
    if (floating) {
        return FloatingButton{.icon = Icons::shuffle,
                              .label = intl("Üben"),
                              .onTap = practise,
                              .enabled = !usable.isEmpty()};
    }
    return FilledButton{.label = intl("Üben"),
                        .icon = Icons::shuffle,
                        .onTap = practise,
                        .onLongPress = [usable] { openAllTopics(usable); },
                        .enabled = !usable.isEmpty()};
}

} // namespace quarn
