/*
 * Orders the topics of some exam models by progress or by number of questions, and builds the menu
 * that picks the order. Nothing is remembered here: the owner stores the chosen TopicSort and
 * passes it back in.
 */
#include "app/screens/homepage/learning_tab/topic_sort.h"

#include "app/learning/question_calculator.h"
#include "app/models/records/catalog.h"
#include "intl_extractor/intl.h"
#include "ui/controls/menu.h"
#include "ui/controls/sort_label.h"
#include "ui/kit.h"

namespace quarn {
namespace {

using enum TopicSort;

bool isByPercent(TopicSort sort) {
    return sort == percentAsc || sort == percentDesc;
}

bool isAscending(TopicSort sort) {
    return sort == percentAsc || sort == questionAsc;
}

Element toLocalizedWidget(TopicSort sort) {
    return SortLabel{isByPercent(sort) ? intl("Prozent") : intl("Fragen"), isAscending(sort)};
}

} // namespace

List<V2Topic> sortedTopics(const QuestionCalculator& calculator,
                           const List<V2ExamModel>& examModels, TopicSort sort) {
    std::multimap<double, Ref<V2Topic>> byKey;
    for (const auto& model : examModels) {
        for (const auto& topic : calculator.getExamModelTopics(*model)) {
            const auto [percentage, count] = calculator.getTopicPercentageCount(*topic);
            const double key = isByPercent(sort) ? percentage : double(count);
            // A multimap puts equal keys in the order of insertion. Negating the key for a
            // descending order keeps that, while walking the map backwards would reverse ties: 40,
            // 80, 40 become -40, -80, -40, so the second topic leads and the other two stay in
            // their order.
            byKey.emplace(isAscending(sort) ? key : -key, topic);
        }
    }
    List<V2Topic> topics;
    for (const auto& [key, topic] : byKey)
        topics.append(topic);
    return topics;
}

QString topicOrderKey(const QuestionCalculator& calculator, TopicSort sort) {
    // The order's number and the amount of answers, such as "1/37" for percentDesc after 37
    // answers. One more answer gives a new key, as it can shift the percentages.
    return QString("%1/%2").arg(int(sort)).arg(calculator.questionAnswersAmount());
}

Element TopicSortButton::build(Context&) const {
    std::vector<MenuItem> items;
    for (const TopicSort sort : {percentAsc, percentDesc, questionAsc, questionDesc}) {
        items.push_back({.label = toLocalizedWidget(sort),
                         .onTap = [sort, onChanged = onChanged] { onChanged(sort); },
                         .selected = sort == value});
    }
    return MenuButton{Icon{Icons::sort, color}, intl("Sortierung ändern"), items};
}

} // namespace quarn
