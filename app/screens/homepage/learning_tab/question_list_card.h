#pragma once

#include "app/models/list.h"
#include "app/models/records/fwd.h"
#include "ui/tree/component.h"

#include <QColor>

namespace quarn {

/// A card that stands for some questions: a tap opens their overview, a long press practises them.
struct QuestionListCard {
    List<V2Question> questions;
    /// Of the overview.
    QString title;
    bool showGradeCards = false;
    QString tagPrefix;
    bool opensWhenEmpty = false;
    QColor color;
    Radii radii = 8;
    Element child;

    Element build(Context& context) const;
};

/// "1 Frage", "12 Fragen"
QString questionCountText(qsizetype count);

/// The corners of row `index` of `count` rows that form one block.
Radii blockRadii(qsizetype index, qsizetype count);

} // namespace quarn
