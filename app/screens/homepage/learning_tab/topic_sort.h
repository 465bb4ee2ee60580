#pragma once

#include "app/models/list.h"
#include "app/models/records/fwd.h"
#include "ui/tree/component.h"

#include <QColor>

namespace quarn {

class QuestionCalculator;

enum class TopicSort { percentAsc, percentDesc, questionAsc, questionDesc };

/// The topics of these modules; equal ones stay in catalogue order.
List<V2Topic> sortedTopics(const QuestionCalculator& calculator,
                           const List<V2ExamModel>& examModels, TopicSort sort);

/// Changes with whatever rearranges a list of topics, so that the list fades over to its new order.
QString topicOrderKey(const QuestionCalculator& calculator, TopicSort sort);

/// Opens the menu of the four orders.
struct TopicSortButton {
    TopicSort value = TopicSort::percentDesc;
    std::function<void(TopicSort)> onChanged;
    QColor color;

    Element build(Context& context) const;
};

} // namespace quarn
