#pragma once

#include "ui/tree/component.h"

#include <QList>

namespace quarn {

/// The daily workload, and under it the card on which the app picks questions to practise.
struct LearnRecommendedCard {
    /// From 0 to 100; it decides with how many questions and which difficulties the card starts.
    int progress = 0;
    /// Shows the unread reminders on the button, and marks them as read at the start.
    bool clearReminders = false;
    /// Draws the two cards as one block.
    bool joined = false;

    static int defaultCount(int progress);
    static QList<qint64> defaultDifficulties(int progress);

    StatePtr createState() const;
};

} // namespace quarn
